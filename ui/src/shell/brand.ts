// Where the mascot pictures are stored. The build fills this in from what assets/brand/ holds
// (or its placeholders), so the shell never names a file that is not in the page store.
declare const __BRAND__: { icon: string; standing: string; typing: string; hero: string } | undefined;

export const BRAND =
  typeof __BRAND__ !== "undefined"
    ? __BRAND__
    : {
        icon: "/brand/zumri-icon.png",
        standing: "/brand/zumri-standing.jpg",
        typing: "/brand/zumri-typing.jpg",
        hero: "/brand/poses/hero.webp",
      };
