-- The certificate and transit-guide form of the manual notes (src/manual_notes/,
-- TF_Rel_Nota_Avulsa_Certificado_Inspecao): the layouts' names in the configuration, the
-- company's certificate parameters and SIF number, the products' certificate description and
-- edible flag. One column a statement, so that other features adding the same columns merge.

-- The exports of the library that print a sanitary certificate and a transit guide.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS imprime_certificado_inspecao varchar(100);
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS imprime_guia_transito varchar(100);
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20);

-- The product's name on a certificate (the item's description when null) and whether it is
-- edible (1; null counts as 0).
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS comestivel numeric(1);
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS descricao_certificado varchar(250);
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS especie_volume varchar(20);

-- The plant's inspection number (Serviço de Inspeção Federal).
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS sif varchar(20);
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS uf varchar(2);
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS endereco varchar(100);

-- The form's defaults per company (series 1, degrees 0 and 3 copies when null), whether the SIF
-- number is typed (1) and whether the certificates print the document company's data (1).
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS serie_certificado varchar(10);
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS graus_certificado varchar(10);
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS vias_certificado numeric(3);
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS informar_numero_sif numeric(1);
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS imprime_dados_certificado numeric(1);

ALTER TABLE tulva_mat.nota_saida ADD COLUMN IF NOT EXISTS marca varchar(30);
