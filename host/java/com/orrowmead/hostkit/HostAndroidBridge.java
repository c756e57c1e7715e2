package com.orrowmead.hostkit;

import org.bugbound.engine.BugboundPlayer;
import org.bugbound.engine.StandInActivity;

/**
 * The host application's bridge class, in Java, standing in for the real host on desktop: it behaves
 * as the game's C++ stand-in does. {@code init} succeeds; {@code login} answers the menu's object
 * with {@code LoginStatus} about half a second later, from a thread of its own, "true", or "false"
 * when the VM was started with {@code -Dbugbound.hostLogin=fail}. Both take exactly the current
 * activity.
 */
public final class HostAndroidBridge {
    static final String RECEIVER = "MenuUI";
    static final long LOGIN_DELAY_MS = 500;

    private HostAndroidBridge() {}

    public static void init(Object activity) {
        requireActivity("init", activity);
    }

    public static void login(Object activity) {
        requireActivity("login", activity);
        final boolean ok = !"fail".equals(System.getProperty("bugbound.hostLogin"));
        Thread answer = new Thread(() -> {
            try {
                Thread.sleep(LOGIN_DELAY_MS);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return;
            }
            BugboundPlayer.postMessage(RECEIVER, "LoginStatus", ok ? "true" : "false");
        }, "host-login");
        answer.setDaemon(true); // the game may quit before the answer comes
        answer.start();
    }

    private static void requireActivity(String method, Object activity) {
        if (!(activity instanceof StandInActivity)) {
            throw new IllegalArgumentException(method + " takes the current activity");
        }
    }
}
