package org.bugbound.engine;

/**
 * The engine's player class, as the host application sees it. On a phone the activity that runs the
 * game sets {@code currentActivity}; on desktop this stand-in sets it to a {@link StandInActivity}.
 * {@code postMessage} is the way back into the game: it is registered by the game's native code when
 * the bridge starts, may be called from any thread, and queues a message to the named scene object
 * for the next frame (false when the game refused it).
 */
public final class BugboundPlayer {
    public static Object currentActivity = new StandInActivity();

    private BugboundPlayer() {}

    public static native boolean postMessage(String object, String method, String argument);
}
