-- The trips of the console's trip tab: a trip (TULVA_FIS.CTE_VIAGEM) groups the trip orders of one
-- journey; a CT-e belongs to a trip through its own trip order (CTE.ID_CTE_VIAGEM_PEDIDO) or
-- through a trip order that names it (CTE_VIAGEM_PEDIDO.ID_CTE). The trip table itself is
-- defined with the freight letter's columns (192_carta_frete.sql).
ALTER TABLE tulva_fis.cte_viagem_pedido
  ADD COLUMN IF NOT EXISTS id_cte_viagem_pedido numeric,
  ADD COLUMN IF NOT EXISTS id_cte_viagem        numeric;
-- A trip order whose CT-e carries the reference itself names none.
ALTER TABLE tulva_fis.cte_viagem_pedido ALTER COLUMN id_cte DROP NOT NULL;
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_viagem ON tulva_fis.cte_viagem_pedido (id_cte_viagem);
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_id ON tulva_fis.cte_viagem_pedido (id_cte_viagem_pedido);

ALTER TABLE tulva_fis.cte ADD COLUMN IF NOT EXISTS id_cte_viagem_pedido numeric;

-- The stand-ins of TULVA_FIS.PKG_CTE.DESFATURAR_CTE and DESFATURAR_CTE_ROMANEIO: each records its
-- call (the procedure, the trip or 0, the CT-e); a row of DESFATURAR_FALHA naming the CT-e makes
-- the call raise its text.
CREATE TABLE IF NOT EXISTS tulva_fis_pkg_cte.chamada_desfaturar (
  id_chamada    bigserial PRIMARY KEY,
  procedimento  varchar(30),
  id_cte_viagem numeric,
  id_cte        numeric
);
CREATE TABLE IF NOT EXISTS tulva_fis_pkg_cte.desfaturar_falha (
  id_cte   numeric,
  mensagem varchar(200)
);

CREATE OR REPLACE PROCEDURE tulva_fis_pkg_cte.desfaturar_cte(p_id_cte_viagem numeric, p_id_cte numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_falha varchar;
BEGIN
  SELECT mensagem INTO v_falha FROM tulva_fis_pkg_cte.desfaturar_falha WHERE id_cte = p_id_cte LIMIT 1;
  IF v_falha IS NOT NULL THEN
    RAISE EXCEPTION '%', v_falha;
  END IF;
  INSERT INTO tulva_fis_pkg_cte.chamada_desfaturar (procedimento, id_cte_viagem, id_cte)
  VALUES ('DESFATURAR_CTE', p_id_cte_viagem, p_id_cte);
END
$$;

CREATE OR REPLACE PROCEDURE tulva_fis_pkg_cte.desfaturar_cte_romaneio(p_sequencial numeric, p_id_cte numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_falha varchar;
BEGIN
  SELECT mensagem INTO v_falha FROM tulva_fis_pkg_cte.desfaturar_falha WHERE id_cte = p_id_cte LIMIT 1;
  IF v_falha IS NOT NULL THEN
    RAISE EXCEPTION '%', v_falha;
  END IF;
  INSERT INTO tulva_fis_pkg_cte.chamada_desfaturar (procedimento, id_cte_viagem, id_cte)
  VALUES ('DESFATURAR_CTE_ROMANEIO', p_sequencial, p_id_cte);
END
$$;
