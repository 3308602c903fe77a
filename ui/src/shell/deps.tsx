// The shell's one seam to the local data: the profile context and the guarded settings reads
// and writes. Everything in the shell imports these from here, so switching the source is a
// one-file change.
//
// TEMPORARY: the profile database and settings helpers are being written in src/store/; until
// they land, this holds an in-memory "Guest" and guarded localStorage access of the same shape.
import { createContext, type ComponentChildren } from "preact";
import { useCallback, useContext, useMemo, useState } from "preact/hooks";

export interface Profile {
  id?: number;
  name?: string;
  layout?: string;
  exam?: string;
  [field: string]: unknown;
}

export interface ProfileContextValue {
  profile: Profile | null;
  update: (patch: Partial<Profile>) => Promise<void>;
  altLabel: string;
}

const Ctx = createContext<ProfileContextValue>({
  profile: null,
  update: async () => {},
  altLabel: "AltGr",
});

export function ProfileProvider({ children }: { children: ComponentChildren }) {
  const [profile, setProfile] = useState<Profile | null>({ name: "Guest", layout: "remington", exam: "general" });
  const update = useCallback(async (patch: Partial<Profile>) => {
    setProfile((p) => ({ ...(p ?? {}), ...patch }));
  }, []);
  const value = useMemo(() => ({ profile, update, altLabel: "AltGr" }), [profile, update]);
  return <Ctx.Provider value={value}>{children}</Ctx.Provider>;
}

export function useProfile(): ProfileContextValue {
  return useContext(Ctx);
}

/** A stored setting, or null when absent or when the store refuses to be read. */
export function readSetting(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

/**
 * Like readSetting, but tells a refused read apart from an absent key: the first-run dialog must
 * stay closed when the store cannot be read at all.
 */
export function probeSetting(key: string): { readable: true; value: string | null } | { readable: false } {
  try {
    return { readable: true, value: localStorage.getItem(key) };
  } catch {
    return { readable: false };
  }
}

export function writeSetting(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // A refused write is dropped: the setting simply does not persist.
  }
}

export function removeSetting(key: string): void {
  try {
    localStorage.removeItem(key);
  } catch {
    // As for writes.
  }
}
