package com.kelto.plovix1;

/**
 * The game's native library. Call it from one thread only: the game calls the static methods of
 * AppActivity back on that thread. A failure is thrown as an IllegalStateException.
 */
public final class GameLibrary {
    public static final int BEGAN = 0;
    public static final int MOVED = 1;
    public static final int ENDED = 2;
    public static final int CANCELLED = 3;

    static {
        System.loadLibrary("plovix");
    }

    private GameLibrary() {}

    /** With a size of 0 by 0 the game chooses its own, 768 by 1024. */
    public static native void launch(String assetFolder, String dataFolder, int width, int height);

    /** Moves the game on by 1/60 s. */
    public static native void frame();

    /** Draws the frame row by row from the top, each pixel as 0xAARRGGBB. */
    public static native void draw(int[] pixels);

    /** In pixels from the bottom left. */
    public static native void touch(int phase, float x, float y);

    /** In g. */
    public static native void tilt(float x, float y);

    public static native void enterBackground();

    public static native void enterForeground();

    public static native void shutDown();
}
