-- Settling an entry note's divergences: how a company settles them (0 directly with a
-- justification, any other value through the approval workflow), whether only its listed users
-- may settle (1: a user of TULVA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP confirmed by login), and the
-- stock-control version under which physical-reception divergences cannot be settled (2).
ALTER TABLE tulva_mat.nota_entrada_parametros ADD COLUMN IF NOT EXISTS forma_baixar_divergencia numeric(1);
ALTER TABLE tulva_mat.parametro_materiais ADD COLUMN IF NOT EXISTS permite_baixar_divergencia_ne numeric(1);
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS versao_controle_estoque numeric(2);

-- The divergences the note's validation records, their type ("O" obligatory, "A" warning), state
-- ("R" resolved) and kind ("RF" physical reception); the settlement requests of the workflow.
ALTER TABLE tulva_mat.nota_entrada_divergencia
  ADD COLUMN IF NOT EXISTS situacao         varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_divergencia varchar(2);
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_aprovacao_diverg_workflow;
CREATE TABLE IF NOT EXISTS tulva_mat.aprovacao_divergencia_workflow (
  id_aprovacao_diverg_workflow numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_aprovacao_diverg_workflow'),
  sequencial_nota_entrada      numeric NOT NULL,
  data                         timestamp(0),
  usuario                      varchar(30),
  situacao                     varchar(1),
  justificativa                varchar(250)
);
CREATE TABLE IF NOT EXISTS tulva_mat.parametro_materiais_usuario_cp (
  codigo_empresa numeric NOT NULL,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

-- TULVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA and TULVA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO,
-- created here only while no fuller stand-in exists: the validation keeps the divergences
-- recorded for the note as they are, the observations are left as they are.
CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_titulo_pagar;
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                  WHERE n.nspname = 'tulva_mat_pkg_nota_entrada' AND p.proname = 'validar_nota') THEN
    EXECUTE 'CREATE PROCEDURE tulva_mat_pkg_nota_entrada.validar_nota(p_sequencial_nota_entrada numeric) LANGUAGE plpgsql AS $b$ BEGIN NULL; END $b$';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                  WHERE n.nspname = 'tulva_fin_pkg_titulo_pagar' AND p.proname = 'concatena_itens_obs_titulo') THEN
    EXECUTE 'CREATE PROCEDURE tulva_fin_pkg_titulo_pagar.concatena_itens_obs_titulo(p_sequencial_nota_entrada numeric) LANGUAGE plpgsql AS $b$ BEGIN NULL; END $b$';
  END IF;
END $$;
