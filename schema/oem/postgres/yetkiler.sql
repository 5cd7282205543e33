-- The OEM catalogue's rights for the login the workstations carry (b2b.istasyon_rolu):
-- reading the catalogue and running its procedures, nothing else. Run again after every
-- upgrade; everything is taken away first and granted anew in the same transaction.
DO $$
DECLARE
  rol constant text := current_setting('b2b.istasyon_rolu');
BEGIN
  EXECUTE format('GRANT USAGE ON SCHEMA public TO %I', rol);
  EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA public FROM %I', rol);
  EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA public TO %I', rol);
END
$$;
