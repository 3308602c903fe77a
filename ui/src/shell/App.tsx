// The frame every page shares. Built once per document: navigating between pages swaps only
// what is inside <main id="main">.
import { DesktopGuard } from "./DesktopGuard";
import { ProfileProvider } from "./deps";
import { Footer } from "./Footer";
import { Nav } from "./Nav";
import { Onboarding } from "./Onboarding";
import { Router, useRoute } from "./router";
import { SCREENS } from "./screens";

function Main() {
  const { page, path, search } = useRoute();
  const Screen = SCREENS[page.screen];
  // Keyed by address so a screen starts fresh on every page, as after a full load.
  return (
    <main id="main" tabIndex={-1}>
      <Screen key={path + search} />
    </main>
  );
}

export function App() {
  return (
    <ProfileProvider>
      <DesktopGuard />
      <Router>
        <a class="skip-link" href="#main">
          Skip to content
        </a>
        <Nav />
        <Main />
        <Footer />
        <Onboarding />
      </Router>
    </ProfileProvider>
  );
}
