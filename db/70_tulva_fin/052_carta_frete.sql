-- What the freight letter reads of the other schemas: the header-removal parameter of a CT-e
-- emitter (RETIRAR_CABECALHO_CARTA_FRETE 1, the row whose SEQUENCIAL_TRANSPORTADORA is the
-- emitter's entity), the employee's driving licence and PIS, the fleet's equipment (code, the
-- plate's city, description and asset), and the letter an entry note pays.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric,
  ADD COLUMN IF NOT EXISTS retirar_cabecalho_carta_frete numeric(1);

ALTER TABLE tulva_rh.funcionario
  ADD COLUMN IF NOT EXISTS cnh           varchar(20),
  ADD COLUMN IF NOT EXISTS validade_cnh  date,
  ADD COLUMN IF NOT EXISTS numero_pis    varchar(14);

ALTER TABLE tulva_fis.cte_motorista ADD COLUMN IF NOT EXISTS codigo_funcionario numeric;

ALTER TABLE tulva_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_equipamento     numeric,
  ADD COLUMN IF NOT EXISTS cidade_placa           varchar(60),
  ADD COLUMN IF NOT EXISTS descricao_equipamento  varchar(100),
  ADD COLUMN IF NOT EXISTS sequencial_bem         numeric;

ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_carta_frete numeric;

-- The stand-in of TULVA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE: it records the call (kind
-- "N") and writes an entry note carrying the CT-e's letter, as the database's own does.
CREATE PROCEDURE tulva_fis_pkg_cte.gerar_nota_entrada_carta_frete(p_id_cte numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO tulva_fis_pkg_cte.chamada (id_cte, data, tipo) VALUES (p_id_cte, localtimestamp(0), 'N');
  INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, sequencial_carta_frete)
  SELECT coalesce((SELECT max(sequencial_nota_entrada) FROM tulva_mat.nota_entrada), 0) + row_number() OVER (),
         'C', cf.sequencial_carta_frete
    FROM tulva_fis.cte_carta_frete cf
   WHERE cf.id_cte = p_id_cte;
END
$$;
