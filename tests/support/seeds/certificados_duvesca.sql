-- After `notas_manuais_certificados`: the products of the certificates with an observation area
-- (duvesca plants, sertiva), enough for three pages: 10950-10983 ("PRODUTO DUVESCA 01" to "34",
-- edible, in boxes), which the tests give note 10815 one item each.
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, comestivel, descricao_certificado, especie_volume)
SELECT 10949 + g, 10949 + g, 'Produto duvesca ' || g, 1, 'PRODUTO DUVESCA ' || lpad(g::text, 2, '0'), 'CAIXAS'
  FROM generate_series(1, 34) g;
