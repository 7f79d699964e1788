-- The boleto homologation of a collection account: the columns its steps write, the company's
-- instalment separator its test titles are numbered with, the boleto web service's ids of the
-- account and of the agreement, and the package routines the wizard calls
-- (TULVA_FIN.PKG_PARAMETROS_COBRANCA). Columns other scripts may also add are added IF NOT EXISTS.

-- Step 1: the last successful synchronisation with the boleto web service and its two answers.
ALTER TABLE tulva_fin.parametros_cobranca
  ADD COLUMN IF NOT EXISTS usuario_sincronizacao varchar(128),
  ADD COLUMN IF NOT EXISTS data_sincronizacao    timestamp(0),
  ADD COLUMN IF NOT EXISTS nome_arquivo_sync     varchar(400),
  ADD COLUMN IF NOT EXISTS arquivo_sync          text;

-- The separator between a title's number and its instalment ('-' when empty).
ALTER TABLE tulva_fin.parametros ADD COLUMN IF NOT EXISTS separador_sufixo_parcela varchar(5);

-- The boleto web service's ids of a bank account and of an agreement (a charge species).
ALTER TABLE tulva_fin.conta_corrente ADD COLUMN IF NOT EXISTS id_conta_plugboleto numeric;
ALTER TABLE tulva_fin.especie_cobranca ADD COLUMN IF NOT EXISTS id_convenio_plugboleto numeric;

-- What a test title carries besides the columns of a receivable title: its commitment, its
-- origin ('D') and who made it.
ALTER TABLE tulva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_empenho   numeric,
  ADD COLUMN IF NOT EXISTS origem           varchar(1),
  ADD COLUMN IF NOT EXISTS usuario_criacao  varchar(128) DEFAULT tulva.usuario_banco();
-- An inclusion instruction's approval, origin and creation.
ALTER TABLE tulva_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(128),
  ADD COLUMN IF NOT EXISTS data_criacao    timestamp(0),
  ADD COLUMN IF NOT EXISTS origem          varchar(1);
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_titulo_receber;

CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_parametros_cobranca;

-- TULVA_FIN.PKG_PARAMETROS_COBRANCA.PR_ATUALIZAHOMOLOGACAOBOLETO: the boleto homologation record
-- of the account and species says HOMOLOGADO as given ('1' homologated, '0' not), with who and
-- when; a pair without its record gets one.
CREATE OR REPLACE PROCEDURE tulva_fin_pkg_parametros_cobranca.pr_atualizahomologacaoboleto(
  p_sequencial_conta_corrente numeric, p_id_especie_cobranca numeric, p_homologada integer)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE tulva_fin.homologacao_boleto
     SET homologado = p_homologada::text,
         data_homologacao = CASE WHEN p_homologada = 1 THEN localtimestamp(0) END,
         usuario_homologacao = CASE WHEN p_homologada = 1 THEN tulva.usuario_banco() END
   WHERE sequencial_conta_corrente = p_sequencial_conta_corrente
     AND id_especie_cobranca = p_id_especie_cobranca;
  IF NOT FOUND THEN
    INSERT INTO tulva_fin.homologacao_boleto
           (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado,
            data_homologacao, usuario_homologacao)
    VALUES (nextval('tulva_fin.sq_homologacao_boleto'), p_sequencial_conta_corrente, p_id_especie_cobranca,
            p_homologada::text, CASE WHEN p_homologada = 1 THEN localtimestamp(0) END,
            CASE WHEN p_homologada = 1 THEN tulva.usuario_banco() END);
  END IF;
END $$;

-- TULVA_FIN.PKG_PARAMETROS_COBRANCA.EXCLUITITULOSHOMOLOG: removes the test titles (HOMOLOGACAO 1)
-- of the account and species, the account being the titles' own or their correspondent's, with
-- what was written for them: their boletos, their instructions, and the receipts a test return
-- made with their bank movements and abatement links. Real titles are never touched.
CREATE OR REPLACE PROCEDURE tulva_fin_pkg_parametros_cobranca.excluititulos_homolog(
  p_sequencial_conta_corrente numeric, p_id_especie_cobranca numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_titulos numeric[];
BEGIN
  SELECT coalesce(array_agg(t.sequencial_titulo_receber), '{}') INTO v_titulos
    FROM tulva_fin.titulo_receber t
   WHERE t.homologacao = 1
     AND t.id_especie_cobranca = p_id_especie_cobranca
     AND coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente) = p_sequencial_conta_corrente;
  DELETE FROM tulva_fin.relac_abatimento_cobranca a
   WHERE a.id_recebimento_titulo IN (SELECT r.id_recebimento_titulo FROM tulva_fin.recebimento_titulo r
                                      WHERE r.sequencial_titulo_receber = ANY (v_titulos))
      OR a.sequencial_instrucao_receber IN (SELECT i.sequencial_instrucao_receber FROM tulva_fin.instrucao_titulo i
                                             WHERE i.sequencial_titulo_receber = ANY (v_titulos));
  WITH recebimentos AS (
    DELETE FROM tulva_fin.recebimento_titulo r WHERE r.sequencial_titulo_receber = ANY (v_titulos)
    RETURNING r.sequencial_movimento_bancario)
  DELETE FROM tulva_fin.movimento_bancario m
   WHERE m.sequencial_movimento_bancario IN (SELECT sequencial_movimento_bancario FROM recebimentos);
  DELETE FROM tulva_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = ANY (v_titulos);
  DELETE FROM tulva_fin.instrucao_titulo i WHERE i.sequencial_titulo_receber = ANY (v_titulos);
  DELETE FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = ANY (v_titulos);
END $$;
