package com.kelto.plovix1;

import java.io.File;
import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** An activity that notes what the game asks of it. Its main method plays the library. */
public final class AppActivity {
    private static final List<String> requests = new ArrayList<>();
    private static WeakReference<String> lastText = new WeakReference<>(null);
    private static boolean failing;

    private static void note(String request) {
        requests.add(request);
        if (failing) {
            throw new UnsupportedOperationException(request);
        }
    }

    private static void note(String request, String text) {
        lastText = new WeakReference<>(text);
        note(request + " " + text);
    }

    public static void LoadHouseAd() { note("LoadHouseAd"); }
    public static void OpenURL(String url) { note("OpenURL", url); }
    public static void OpenShareActivityWithScore(long score) { note("Share " + score); }
    public static void moveNativeBannerAdAtTop() { note("moveNativeBannerAdAtTop"); }
    public static void moveBannerAdAtTop() { note("moveBannerAdAtTop"); }
    public static void moveBannerAdAtBottom() { note("moveBannerAdAtBottom"); }
    public static void loadAdmobFullScreen() { note("loadAdmobFullScreen"); }
    public static void hideNativeBannerAd() { note("hideNativeBannerAd"); }
    public static void hideBannerAd() { note("hideBannerAd"); }
    public static void ShowLoadingScreen(String text) { note("ShowLoadingScreen", text); }
    public static void DismissLoadingScreen() { note("DismissLoadingScreen"); }

    static String takeRequests() {
        String all = String.join(", ", requests);
        requests.clear();
        return all;
    }

    static void startFailing() {
        failing = true;
    }

    /** A leaked reference would keep the text alive. */
    static boolean lastTextIsGone() {
        System.gc();
        return lastText.get() == null;
    }

    private static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            GameLibrary.frame();
        }
    }

    private static void tap(float x, float y) {
        GameLibrary.touch(GameLibrary.BEGAN, x, y);
        GameLibrary.touch(GameLibrary.ENDED, x, y);
        frames(30);
    }

    private static void expect(Object wanted, Object found) {
        if (!wanted.equals(found)) {
            throw new AssertionError("expected " + wanted + " but found " + found);
        }
    }

    public static void main(String[] arguments) throws Exception {
        File data = Files.createTempDirectory("plovix").toFile();
        try {
            GameLibrary.launch("/nowhere", data.getPath(), 0, 0);
            throw new AssertionError("it launched without assets");
        } catch (IllegalStateException refused) {
            expect(true, refused.getMessage().contains("is missing"));
        }

        GameLibrary.launch(arguments[0], data.getPath(), 0, 0);
        GameLibrary.enterBackground();
        frames(300);
        expect("", takeRequests());
        GameLibrary.enterForeground();
        GameLibrary.tilt(0.5f, 0);
        frames(300);
        expect("hideNativeBannerAd, LoadHouseAd, moveBannerAdAtTop", takeRequests());

        int[] pixels = new int[768 * 1024];
        GameLibrary.draw(pixels);
        expect(true, Arrays.stream(pixels).distinct().count() > 100);

        // From here on every method throws, and the game must not care.
        startFailing();
        tap(286, 90);
        expect("OpenURL market://search?q=pub:Vantorel", takeRequests());
        tap(678, 90);
        tap(384, 626);
        expect("hideBannerAd, ShowLoadingScreen Loading..., DismissLoadingScreen", takeRequests());

        GameLibrary.shutDown();
        Arrays.stream(data.listFiles()).forEach(File::delete);
        data.delete();
    }
}
