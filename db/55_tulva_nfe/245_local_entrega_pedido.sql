-- A customer's delivery places (TULVA_FIN.LOCAL_ENTREGA of 115) as the order header shows them:
-- their postal code, and the stand-in of the place's text.
ALTER TABLE tulva_fin.local_entrega ADD COLUMN IF NOT EXISTS cep varchar(10);
CREATE INDEX IF NOT EXISTS local_entrega_cliente ON tulva_fin.local_entrega (codigo_cliente);

-- TULVA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA, stand-in: a delivery place as one line of text
-- ("street, number - district - city/UF"); empty for a place of another customer or none.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_cliente.retorna_local_entrega(p_cliente numeric, p_local numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CAST(concat_ws(' - ', concat_ws(', ', l.endereco, l.numero), l.bairro, concat_ws('/', ci.descricao, ci.uf)) AS varchar)
    FROM tulva_fin.local_entrega l
    LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = l.codigo_cidade
   WHERE l.codigo_cliente = p_cliente AND l.sequencial_local_entrega = p_local
$$;
