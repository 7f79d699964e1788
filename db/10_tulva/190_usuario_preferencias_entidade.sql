-- The user's employee entity beside the preference (TULVA_RH.FUNCIONARIO.ID_ENTIDADE of the
-- login, 0 for a login without an employee row). The row stays keyed by the login, so logins
-- without an employee row never share one.
ALTER TABLE tulva.usuario_preferencias ADD COLUMN IF NOT EXISTS id_entidade numeric;
