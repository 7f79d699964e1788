-- The cargo manifests of the freight bills: a manifest names one bill and lists the outgoing
-- notes travelling under it, each with the note's value when it was added. Situations: 'G'
-- generated, 'I' printed, 'C' cancelled.
CREATE SEQUENCE IF NOT EXISTS tulva_pec.sq_manifesto_carga;
CREATE SEQUENCE IF NOT EXISTS tulva_pec.sq_item_manifesto_carga;
CREATE TABLE IF NOT EXISTS tulva_pec.manifesto_carga (
  id_manifesto_carga   numeric PRIMARY KEY,
  numero_manifesto     numeric,
  data_emissao         timestamp(0),
  situacao             varchar(1),
  usuario_emissao      varchar(128),
  usuario_cancelamento varchar(128),
  data_cancelamento    timestamp(0),
  motivo_cancelamento  varchar(200),
  usuario_reemissao    varchar(128),
  observacao           varchar(200),
  id_frete_ctrc        numeric,
  codigo_empresa       numeric
);
CREATE INDEX IF NOT EXISTS manifesto_carga_frete ON tulva_pec.manifesto_carga (id_frete_ctrc);
CREATE INDEX IF NOT EXISTS manifesto_carga_empresa ON tulva_pec.manifesto_carga (codigo_empresa, situacao);
CREATE TABLE IF NOT EXISTS tulva_pec.item_manifesto_carga (
  id_item_manifesto_carga numeric PRIMARY KEY,
  sequencial_nota_saida   numeric,
  valor_nota              numeric(15,2),
  id_manifesto_carga      numeric NOT NULL REFERENCES tulva_pec.manifesto_carga (id_manifesto_carga) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS item_manifesto_carga_manifesto ON tulva_pec.item_manifesto_carga (id_manifesto_carga);

-- FRETE_CTRC.NOTAS_MANIFESTO: the numbers (NOTA_SAIDA) of the company's own outgoing notes a bill
-- carries, in number order and separated by commas (Null without one), kept whenever the bill's
-- notes change, whoever writes them (the editor's note form, GERAR_FRETE, a script).
CREATE OR REPLACE FUNCTION tulva_pec.notas_manifesto(p_id_frete_ctrc numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(CAST(x.nota_saida AS varchar), ',' ORDER BY x.nota_saida)
    FROM (SELECT DISTINCT ns.nota_saida
            FROM tulva_pec.frete_ctrc_nota fn
            JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = fn.sequencial_nota_saida
           WHERE fn.id_frete_ctrc = p_id_frete_ctrc AND ns.nota_saida IS NOT NULL) x
$$;

CREATE OR REPLACE FUNCTION tulva_pec.frete_ctrc_nota_manifesto() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    UPDATE tulva_pec.frete_ctrc f
       SET notas_manifesto = tulva_pec.notas_manifesto(f.id_frete_ctrc)
     WHERE f.id_frete_ctrc = NEW.id_frete_ctrc
       AND f.notas_manifesto IS DISTINCT FROM tulva_pec.notas_manifesto(f.id_frete_ctrc);
  END IF;
  IF TG_OP IN ('DELETE', 'UPDATE') AND (TG_OP = 'DELETE' OR OLD.id_frete_ctrc IS DISTINCT FROM NEW.id_frete_ctrc) THEN
    UPDATE tulva_pec.frete_ctrc f
       SET notas_manifesto = tulva_pec.notas_manifesto(f.id_frete_ctrc)
     WHERE f.id_frete_ctrc = OLD.id_frete_ctrc
       AND f.notas_manifesto IS DISTINCT FROM tulva_pec.notas_manifesto(f.id_frete_ctrc);
  END IF;
  RETURN NULL;
END;
$$;
DROP TRIGGER IF EXISTS frete_ctrc_nota_manifesto ON tulva_pec.frete_ctrc_nota;
CREATE TRIGGER frete_ctrc_nota_manifesto
  AFTER INSERT OR UPDATE OR DELETE ON tulva_pec.frete_ctrc_nota
  FOR EACH ROW EXECUTE FUNCTION tulva_pec.frete_ctrc_nota_manifesto();
