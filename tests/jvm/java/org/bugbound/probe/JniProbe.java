package org.bugbound.probe;

import java.util.ArrayList;
import java.util.List;
import org.bugbound.engine.BugboundPlayer;

/** Static methods and fields the bridge's tests call through JNI. */
public final class JniProbe {
    public static int answer = 42;
    public static String greeting = "你好, bugs 🐞";
    public static Object nothing = null;
    public int notStatic = 1;

    private JniProbe() {}

    public static String echo(String text) {
        return text;
    }

    public static int add(int a, int b) {
        return a + b;
    }

    public static long twice(long value) {
        return value * 2;
    }

    public static boolean not(boolean value) {
        return !value;
    }

    public static double half(double value) {
        return value / 2;
    }

    public static String describe(Object object) {
        return object == null ? "null" : object.getClass().getName();
    }

    public static Object makeList() {
        return new ArrayList<String>();
    }

    public static void fail(String message) {
        throw new IllegalStateException(message);
    }

    public static void setProperty(String name, String value) {
        System.setProperty(name, value);
    }

    /** Posts `each` messages from each of `threads` threads at once; returns how many were taken. */
    public static int postFromThreads(int threads, int each) throws InterruptedException {
        final int[] taken = new int[threads];
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; t++) {
            final int thread = t;
            Thread poster = new Thread(() -> {
                for (int i = 0; i < each; i++) {
                    if (BugboundPlayer.postMessage("Receiver", "Take", thread + ":" + i)) taken[thread]++;
                }
            });
            started.add(poster);
        }
        for (Thread poster : started) poster.start();
        for (Thread poster : started) poster.join();
        int total = 0;
        for (int n : taken) total += n;
        return total;
    }

    public static boolean post(String object, String method, String argument) {
        return BugboundPlayer.postMessage(object, method, argument);
    }

    public static String repeat(String text, int times) {
        return text.repeat(times);
    }
}
