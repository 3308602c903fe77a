// memo for function components, as preact/compat has it, without compat itself: compat also
// installs a hook that rewrites the props of every element the page draws, and the typing
// test draws a few hundred elements on each key press.
import { h, type Component, type FunctionComponent } from "preact";

function shallowDiffers(a: object, b: object): boolean {
  for (const k in a) if (!(k in b)) return true;
  for (const k in b) if ((a as Record<string, unknown>)[k] !== (b as Record<string, unknown>)[k]) return true;
  return false;
}

/** `render`, drawn again only when `equal` (default: the same props, shallowly) says no. */
export function memo<P extends object>(
  render: FunctionComponent<P>,
  equal?: (prev: Readonly<P>, next: Readonly<P>) => boolean,
): FunctionComponent<P> {
  function shouldComponentUpdate(this: Component<P>, next: Readonly<P>): boolean {
    return equal ? !equal(this.props, next) : shallowDiffers(this.props, next);
  }
  function Memo(this: Component<P>, props: P) {
    this.shouldComponentUpdate = shouldComponentUpdate;
    return h(render, props);
  }
  Memo.displayName = "Memo(" + (render.displayName || render.name) + ")";
  return Memo as FunctionComponent<P>;
}
