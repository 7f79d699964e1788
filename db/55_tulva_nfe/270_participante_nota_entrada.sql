-- What the entry note's participant reads: the entity's country (a Brazilian participant's plate
-- mask), and the rural properties with their producer's registration and address for the
-- property's lookup (the view of 246_console_nota_entrada.sql with its two columns added).
ALTER TABLE tulva_ven.entidade ADD COLUMN IF NOT EXISTS id_pais numeric;

CREATE OR REPLACE VIEW tulva_ven.v_propriedade_rural AS
  SELECT c.id_propriedade_rural, c.nome AS descricao, c.cep, c.id_entidade,
         c.inscricao_produtor, c.endereco
    FROM tulva_coop.propriedade_rural c
   WHERE c.id_propriedade_rural IS NOT NULL
  UNION ALL
  SELECT p.id_propriedade_rural, coalesce(p.descricao, p.nome), p.cep, p.id_entidade,
         p.inscricao_produtor, p.endereco
    FROM tulva_pec.propriedade_rural p
   WHERE p.id_propriedade_rural IS NOT NULL;
