// What the main area shows for an address that names no page. The header and footer stay, so
// the way back is always one click away.
export function NotFound() {
  return (
    <section class="not-found wrap">
      <h1 class="display-2">This page slipped off the keyboard.</h1>
      <p>The link may be old. Practice is still where you left it.</p>
      <a class="button primary" href="/practice">
        Go to practice
      </a>
    </section>
  );
}
