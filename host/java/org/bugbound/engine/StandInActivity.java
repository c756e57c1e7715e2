package org.bugbound.engine;

/** What {@link BugboundPlayer#currentActivity} holds on desktop, where there is no Android activity. */
public final class StandInActivity {
    @Override
    public String toString() {
        return "StandInActivity";
    }
}
