// Where the site is published and who answers for it: the one place to change either. The
// desktop program needs neither; the build writes canonical and link-preview addresses, the
// robots rules and the sitemap on SITE_URL, and the legal pages give CONTACT_EMAIL.
export const SITE_URL = "https://vornelo.in";
export const CONTACT_EMAIL = "team@vornelo.in";

/** A page address ("/learn") as a full public address. */
export function siteAddress(path: string): string {
  return SITE_URL + path;
}
