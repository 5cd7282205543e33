-- Every change of the procedures' scripts is announced on the channel b2b_prosedur. A
-- workstation listens on it from the moment its connection opens and keeps the scripts it
-- has read until an announcement comes, so that calling a procedure costs the statements of
-- the procedure only, not a lookup of its script first. The announcement goes out when the
-- changing transaction commits (an upgrade from another workstation, the provisioning
-- tool), once however many scripts it changed.
CREATE FUNCTION tf_prosedur_duyurusu() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pg_notify('b2b_prosedur', '');
  RETURN NULL;
END
$$;
CREATE TRIGGER tr_sema_prosedur_duyurusu AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON sema_prosedur
FOR EACH STATEMENT EXECUTE FUNCTION tf_prosedur_duyurusu();
