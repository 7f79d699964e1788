-- A manual note's export references (TULVA_MAT.ITEM_NOTA_EXPORTACAO of 075): the settings and
-- flags the item window's page "Exportação" reads, and the two balances a reference is checked
-- against: what is left of an entry note's line for a material, and what is left of a shipment's
-- lot.

-- 0 uses the page; any other value hides it for every category.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS utiliza_exportacao numeric DEFAULT 0;
-- An export sale formed from shipments to a lot (its references are shipment notes).
ALTER TABLE tulva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS venda_exportacao_lote numeric(1);
-- The natures of the shipments that form an export lot.
ALTER TABLE tulva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS remessa_formacao_lote numeric(1);
CREATE INDEX IF NOT EXISTS item_nota_exportacao_entrada ON tulva_mat.item_nota_exportacao (sequencial_nota_entrada, codigo_material);
CREATE INDEX IF NOT EXISTS item_nota_exportacao_saida ON tulva_mat.item_nota_exportacao (sequencial_nota_saida);

-- What is left to export of an entry note's line of a material: the line's quantity less what
-- manual notes exported from it and what orders that are not cancelled export from it.
-- p_pendentes false counts the issued notes ('I') only (the lookup's balance); true counts every
-- note that is neither cancelled nor denied, so a reference of a note still open holds its share
-- (the check when a reference is stored). p_excluir leaves out one reference (the row being
-- changed).
CREATE OR REPLACE FUNCTION tulva_mat_pkg_nota_saida.saldo_exportacao_nota_entrada(
  p_nota_entrada numeric, p_material numeric, p_pendentes boolean DEFAULT false, p_excluir numeric DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT sum(ie.quantidade) FROM tulva_mat.item_entrada ie
                    WHERE ie.sequencial_nota_entrada = p_nota_entrada AND ie.codigo_material = p_material), 0)
       - COALESCE((SELECT sum(x.quantidade_exportada)
                     FROM tulva_mat.item_nota_exportacao x
                     JOIN tulva_mat.item_nota_servico i ON i.sequencial_item_nota_servico = x.sequencial_item_nota_servico
                     JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
                    WHERE x.sequencial_nota_entrada = p_nota_entrada AND x.codigo_material = p_material
                      AND x.id_item_nota_exportacao IS DISTINCT FROM p_excluir
                      AND (n.situacao = 'I' OR (p_pendentes AND COALESCE(n.situacao, ' ') NOT IN ('C', 'R')))), 0)
       - COALESCE((SELECT sum(e.quantidade_exportada)
                     FROM tulva_ven.item_pedido_exportacao e
                     JOIN tulva_ven.item_pedido ip ON ip.sequencial_item_pedido = e.sequencial_item_pedido
                     JOIN tulva_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido
                    WHERE e.sequencial_nota_entrada = p_nota_entrada AND e.codigo_material = p_material
                      AND COALESCE(p.situacao, ' ') <> 'C'), 0)
$$;

-- What is left of a shipment's lot of a material: the quantity its NF-e's items of the material
-- carry less what the other export references (every one but p_id) took from that shipment.
CREATE OR REPLACE FUNCTION tulva_mat_pkg_nota_saida.saldo_produto_ns_exp_lote(p_nota_saida numeric, p_material numeric, p_id numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT sum(it.quantidade)
                     FROM tulva_mat.nota_saida n
                     JOIN tulva_nfe.item_nota it ON it.id_nota_fiscal = n.id_nota_fiscal
                     JOIN tulva_ven.produto pr ON pr.codigo_produto = it.codigo_produto
                    WHERE n.sequencial_nota_saida = p_nota_saida AND pr.codigo_material = p_material), 0)
       - COALESCE((SELECT sum(x.quantidade_exportada) FROM tulva_mat.item_nota_exportacao x
                    WHERE x.sequencial_nota_saida = p_nota_saida AND x.codigo_material = p_material
                      AND x.id_item_nota_exportacao IS DISTINCT FROM NULLIF(p_id, 0)), 0)
$$;
