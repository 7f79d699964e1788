// "Conhecimento de Transportes Rodoviário de Cargas": the freight bill register.
#include "integrations/freight/TF_Fretes_CTRC.h"

#include "integrations/freight/ImpressaoFrete.h"
#include "integrations/freight/ImpressaoManifesto.h"
#include "integrations/freight/TF_Fretes_CTRC_Detalhe.h"
#include "integrations/freight/TF_Fretes_CTRC_Titulo.h"
#include "integrations/freight/TF_ManifestoCarga.h"

#include "frame/RotinaConfigurada.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TrechoSQL.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Connection.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSet>

namespace tulva::integrations::freight {

using namespace Qt::StringLiterals;

namespace {

// The company's bills of a period in the situations asked for (a blank matches none). Sender,
// recipient, cargo nature and both cities are required: a bill without one is not listed. The
// romaneio's filter is an optional block over the outer select, switched on by the opener.
const char* const kSqlFretes = R"(
SELECT/*PRG# 5128*/ * FROM (
SELECT fr.id_frete_ctrc, fr.codigo_empresa, fr.numero_ctrc, fr.serie, fr.data_emissao, fr.data_retorno, fr.data_previsao_entrega,
       fr.situacao, fr.liberado, fr.situacao_cte, fr.alterado, fr.usuario_alteracao, fr.usuario_cancelamento, fr.data_cancelamento,
       fr.tipo_conhecimento, fr.tipo_servico, fr.tipo_frete, fr.codigo_frete, fr.empresa_origem_frete,
       fr.id_entidade_remetente, coalesce(fr.propriedade_rural_remetente, 0) AS propriedade_rural_remetente, fr.id_propriedade_remetente,
       fr.id_entidade_destinatario, coalesce(fr.propriedade_rural_destinatario, 0) AS propriedade_rural_destinatario,
       fr.id_propriedade_destinatario, fr.endereco_destinatario, fr.cidade_destinatario, fr.uf_destinatario,
       fr.id_entidade_consignatario, fr.endereco_consignatario, fr.cidade_consignatario, fr.uf_consignatario, fr.quempaga,
       fr.id_cidade_coleta, fr.id_cidade_entrega, fr.codigo_veiculo, fr.marca_veiculo, fr.placa, fr.uf_placa AS uf_placa_v,
       fr.placa_carreta, fr.id_cidade_placa, fr.codigo_motorista, fr.transportadora, fr.tipo_viagem, fr.id_viagem_transportadora,
       fr.id_natureza_carga, fr.qtde_volumes, fr.especie, fr.peso_fatura, fr.m3_litros, fr.total_fatura, fr.unidade_medida,
       fr.sequencial_nota_saida, coalesce(fr.nota_saida_transportada, ns.nota_saida, 0) AS nota_saida_transportada,
       fr.serie_nf_transportada, fr.emissao_nf_transportada, fr.total_nf_transportada, fr.modelo_nf_transportada, fr.nota_propria,
       fr.id_preco_frete, fr.tipo_preco, fr.peso_frete, round(fr.valor_subtotal, 2) AS valor_subtotal, fr.valor_sec_cat,
       fr.valor_despesas, fr.valor_pedagio, fr.valor_outros, round(fr.base_calculo, 2) AS base_calculo, fr.aliquota,
       fr.valor_icms, round(fr.valor_total, 2) AS valor_total, fr.situacao_tributacao_icms, fr.aliquota_reducao,
       CASE WHEN fr.codigo_natureza_operacao = trunc(fr.codigo_natureza_operacao) THEN to_char(fr.codigo_natureza_operacao, 'FM9999')
            ELSE to_char(fr.codigo_natureza_operacao, 'FM9999.0') END AS codigo_natureza_operacao,
       fr.numero_rntrc, fr.seguradora, fr.numero_apolice, fr.averbacao, fr.responsavel_seguro, fr.observacao,
       fr.sequencial_nota_entrada, fr.sequencial_nota_saida_frete, fr.notas_manifesto, fr.data_inclusao, fr.usuario_inclusao,
       rem.nome AS nome_remetente, rem.endereco || ' ' || rem.numero AS end_remetente, rem.cidade AS cid_remetente,
       rem.uf AS uf_remetente, rem.cpf_cnpj AS cpf_cnpj_remetente, rem.rg_inscricao AS rg_insc_remetente,
       des.nome AS nome_destinatario, des.endereco || ' ' || des.numero AS end_destin, des.cidade AS cid_destin,
       des.uf AS uf_destin, des.cpf_cnpj AS cpf_cnpj_destinatario, des.rg_inscricao AS rg_insc_destinatario,
       con.nome AS nome_consignatario, con.cpf_cnpj AS cpf_cnpj_consignatario, con.rg_inscricao AS rg_insc_consignatario,
       cco.descricao AS cidade_coleta, cco.uf AS uf_coleta, cen.descricao AS cidade_entrega, cen.uf AS uf_entrega,
       cpl.descricao AS cidade_placa, cpl.uf AS uf_placa, nc.descricao AS descricao_natureza, vei.descricao AS descricao_veiculo,
       st.descricao AS descricao_situacao_tributaria,
       tra.razao_social AS razao_social_transportadora, tra.endereco AS endereco_transportadora,
       tra.cidade AS cidade_transportadora, tra.cgc AS cgc_transportadora, tre.fone AS telefone_transportadora,
       moe.nome AS nome_motorista, mot.cnh AS cnh_motorista, moe.cpf_cnpj AS cpf_motorista, moe.rg_inscricao AS rg_motorista,
       moe.fone AS fone_motorista, ns.codigo_empresa AS empresa_nota, ns.sequencial_romaneio,
       CASE fr.quempaga WHEN 0 THEN 'Pago' WHEN 1 THEN 'A Pagar' WHEN 3 THEN 'Pago por' END AS pago_pagar,
       CASE fr.unidade_medida WHEN 0 THEN 'M3' WHEN 1 THEN 'KG' WHEN 2 THEN 'TON' WHEN 3 THEN 'UNIDADE' WHEN 4 THEN 'LITROS' END
         AS descricao_unidade
  FROM tulva_pec.frete_ctrc fr
  JOIN tulva_ven.entidade rem ON rem.id_entidade = fr.id_entidade_remetente
  JOIN tulva_ven.entidade des ON des.id_entidade = fr.id_entidade_destinatario
  LEFT JOIN tulva_ven.entidade con ON con.id_entidade = fr.id_entidade_consignatario
  JOIN tulva_pec.natureza_carga nc ON nc.id_natureza_carga = fr.id_natureza_carga
  JOIN tulva_fin.cidade cco ON cco.codigo_cidade = fr.id_cidade_coleta
  JOIN tulva_fin.cidade cen ON cen.codigo_cidade = fr.id_cidade_entrega
  LEFT JOIN tulva_fin.cidade cpl ON cpl.codigo_cidade = fr.id_cidade_placa
  LEFT JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = fr.sequencial_nota_saida
  LEFT JOIN tulva_fis.situacao_tributaria st ON st.codigo = fr.situacao_tributacao_icms
  LEFT JOIN tulva_ven.transportadora tra ON tra.sequencial_transportadora = fr.transportadora
  LEFT JOIN tulva_ven.entidade tre ON tre.id_entidade = tra.id_entidade
  LEFT JOIN tulva_rh.funcionario mot ON mot.codigo_funcionario = fr.codigo_motorista
  LEFT JOIN tulva_ven.entidade moe ON moe.id_entidade = mot.id_entidade
  -- The fleet's description once per equipment, not once per bill.
  LEFT JOIN (SELECT e.codigo_equipamento, substr(tulva_fro.descricao_equipamento(e.codigo_equipamento), 1, 30) AS descricao
               FROM tulva_fro.equipamento e) vei ON vei.codigo_equipamento = fr.codigo_veiculo
 WHERE fr.codigo_empresa = :EMPRESA
   AND fr.situacao IN (:Pendentes, :Impressos, :Cancelados)
   AND fr.data_emissao BETWEEN :DATA_INICIAL AND :DATA_FINAL
) fretes
/*ROMANEIO(R) WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO ROMANEIO(R)*/
/* Clausula ORDER BY */ ORDER BY numero_ctrc, data_emissao)";

// What a new bill and a change write. The issue date and the CFOP are stored without their
// fractions; the money columns of a new bill, its rural flags and its freight code are never Null.
const char* const kSqlInsere = R"(
INSERT INTO tulva_pec.frete_ctrc
  (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, data_previsao_entrega, liberado,
   situacao_cte, usuario_cancelamento, tipo_conhecimento, tipo_servico, tipo_frete, codigo_frete, empresa_origem_frete,
   id_entidade_remetente, propriedade_rural_remetente, id_propriedade_remetente, id_entidade_destinatario,
   propriedade_rural_destinatario, id_propriedade_destinatario, endereco_destinatario, cidade_destinatario, uf_destinatario,
   id_entidade_consignatario, endereco_consignatario, cidade_consignatario, uf_consignatario, quempaga, id_cidade_coleta,
   id_cidade_entrega, codigo_veiculo, marca_veiculo, placa, uf_placa, placa_carreta, id_cidade_placa, codigo_motorista,
   transportadora, tipo_viagem, id_viagem_transportadora, id_natureza_carga, qtde_volumes, especie, peso_fatura, m3_litros,
   total_fatura, unidade_medida, sequencial_nota_saida, nota_saida_transportada, serie_nf_transportada,
   emissao_nf_transportada, total_nf_transportada, modelo_nf_transportada, nota_propria, id_preco_frete, tipo_preco,
   peso_frete, valor_subtotal, valor_sec_cat, valor_despesas, valor_pedagio, valor_outros, base_calculo, aliquota,
   valor_icms, valor_total, situacao_tributacao_icms, aliquota_reducao, codigo_natureza_operacao, numero_rntrc,
   seguradora, numero_apolice, averbacao, responsavel_seguro, observacao)
VALUES
  (:ID_FRETE_CTRC, :CODIGO_EMPRESA, :NUMERO_CTRC, :SERIE, date_trunc('day', CAST(:DATA_EMISSAO AS timestamp)), :DATA_RETORNO,
   :DATA_PREVISAO_ENTREGA, :LIBERADO, :SITUACAO_CTE, :USUARIO_CANCELAMENTO, :TIPO_CONHECIMENTO, :TIPO_SERVICO, :TIPO_FRETE,
   coalesce(:CODIGO_FRETE, 0), :EMPRESA_ORIGEM_FRETE, :ID_ENTIDADE_REMETENTE, coalesce(:PROPRIEDADE_RURAL_REMETENTE, 0),
   :ID_PROPRIEDADE_REMETENTE, :ID_ENTIDADE_DESTINATARIO, coalesce(:PROPRIEDADE_RURAL_DESTINATARIO, 0),
   :ID_PROPRIEDADE_DESTINATARIO, :ENDERECO_DESTINATARIO, :CIDADE_DESTINATARIO, :UF_DESTINATARIO, :ID_ENTIDADE_CONSIGNATARIO,
   :ENDERECO_CONSIGNATARIO, :CIDADE_CONSIGNATARIO, :UF_CONSIGNATARIO, :QUEMPAGA, :ID_CIDADE_COLETA, :ID_CIDADE_ENTREGA,
   :CODIGO_VEICULO, :MARCA_VEICULO, :PLACA, :UF_PLACA_V, :PLACA_CARRETA, :ID_CIDADE_PLACA, :CODIGO_MOTORISTA,
   :TRANSPORTADORA, :TIPO_VIAGEM, :ID_VIAGEM_TRANSPORTADORA, :ID_NATUREZA_CARGA, :QTDE_VOLUMES, :ESPECIE, :PESO_FATURA,
   :M3_LITROS, :TOTAL_FATURA, :UNIDADE_MEDIDA, :SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA_TRANSPORTADA, :SERIE_NF_TRANSPORTADA,
   :EMISSAO_NF_TRANSPORTADA, :TOTAL_NF_TRANSPORTADA, :MODELO_NF_TRANSPORTADA, :NOTA_PROPRIA, :ID_PRECO_FRETE, :TIPO_PRECO,
   :PESO_FRETE, coalesce(:VALOR_SUBTOTAL, 0), coalesce(:VALOR_SEC_CAT, 0), coalesce(:VALOR_DESPESAS, 0),
   coalesce(:VALOR_PEDAGIO, 0), coalesce(:VALOR_OUTROS, 0), coalesce(:BASE_CALCULO, 0), coalesce(:ALIQUOTA, 0),
   coalesce(:VALOR_ICMS, 0), coalesce(:VALOR_TOTAL, 0), :SITUACAO_TRIBUTACAO_ICMS, :ALIQUOTA_REDUCAO,
   trunc(CAST(nullif(replace(CAST(:CODIGO_NATUREZA_OPERACAO AS varchar), ',', '.'), '') AS numeric)), :NUMERO_RNTRC,
   :SEGURADORA, :NUMERO_APOLICE, :AVERBACAO, :RESPONSAVEL_SEGURO, :OBSERVACAO))";

// A change leaves the release and the CT-e's state to the register and the CT-e side: the editor
// never changes them, and writing back what it read would undo an authorisation made meanwhile.
const char* const kSqlAltera = R"(
UPDATE tulva_pec.frete_ctrc
   SET codigo_empresa = :CODIGO_EMPRESA, numero_ctrc = :NUMERO_CTRC, serie = :SERIE,
       data_emissao = date_trunc('day', CAST(:DATA_EMISSAO AS timestamp)), data_retorno = :DATA_RETORNO,
       data_previsao_entrega = :DATA_PREVISAO_ENTREGA, alterado = :ALTERADO, usuario_alteracao = :USUARIO_ALTERACAO,
       usuario_cancelamento = :USUARIO_CANCELAMENTO, tipo_conhecimento = :TIPO_CONHECIMENTO, tipo_servico = :TIPO_SERVICO,
       tipo_frete = :TIPO_FRETE, codigo_frete = coalesce(:CODIGO_FRETE, 0), empresa_origem_frete = :EMPRESA_ORIGEM_FRETE,
       id_entidade_remetente = :ID_ENTIDADE_REMETENTE, propriedade_rural_remetente = :PROPRIEDADE_RURAL_REMETENTE,
       id_propriedade_remetente = :ID_PROPRIEDADE_REMETENTE, id_entidade_destinatario = :ID_ENTIDADE_DESTINATARIO,
       propriedade_rural_destinatario = :PROPRIEDADE_RURAL_DESTINATARIO, id_propriedade_destinatario = :ID_PROPRIEDADE_DESTINATARIO,
       endereco_destinatario = :ENDERECO_DESTINATARIO, cidade_destinatario = :CIDADE_DESTINATARIO,
       uf_destinatario = :UF_DESTINATARIO, id_entidade_consignatario = :ID_ENTIDADE_CONSIGNATARIO,
       endereco_consignatario = :ENDERECO_CONSIGNATARIO, cidade_consignatario = :CIDADE_CONSIGNATARIO,
       uf_consignatario = :UF_CONSIGNATARIO, quempaga = :QUEMPAGA, id_cidade_coleta = :ID_CIDADE_COLETA,
       id_cidade_entrega = :ID_CIDADE_ENTREGA, codigo_veiculo = :CODIGO_VEICULO, marca_veiculo = :MARCA_VEICULO,
       placa = :PLACA, uf_placa = :UF_PLACA_V, placa_carreta = :PLACA_CARRETA, id_cidade_placa = :ID_CIDADE_PLACA,
       codigo_motorista = :CODIGO_MOTORISTA, transportadora = :TRANSPORTADORA, tipo_viagem = :TIPO_VIAGEM,
       id_viagem_transportadora = :ID_VIAGEM_TRANSPORTADORA, id_natureza_carga = :ID_NATUREZA_CARGA,
       qtde_volumes = :QTDE_VOLUMES, especie = :ESPECIE, peso_fatura = :PESO_FATURA, m3_litros = :M3_LITROS,
       total_fatura = :TOTAL_FATURA, unidade_medida = :UNIDADE_MEDIDA, sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA,
       nota_saida_transportada = :NOTA_SAIDA_TRANSPORTADA, serie_nf_transportada = :SERIE_NF_TRANSPORTADA,
       emissao_nf_transportada = :EMISSAO_NF_TRANSPORTADA, total_nf_transportada = :TOTAL_NF_TRANSPORTADA,
       modelo_nf_transportada = :MODELO_NF_TRANSPORTADA, nota_propria = :NOTA_PROPRIA, id_preco_frete = :ID_PRECO_FRETE,
       tipo_preco = :TIPO_PRECO, peso_frete = :PESO_FRETE, valor_subtotal = :VALOR_SUBTOTAL, valor_sec_cat = :VALOR_SEC_CAT,
       valor_despesas = :VALOR_DESPESAS, valor_pedagio = :VALOR_PEDAGIO, valor_outros = :VALOR_OUTROS,
       base_calculo = :BASE_CALCULO, aliquota = :ALIQUOTA, valor_icms = :VALOR_ICMS, valor_total = :VALOR_TOTAL,
       situacao_tributacao_icms = :SITUACAO_TRIBUTACAO_ICMS, aliquota_reducao = :ALIQUOTA_REDUCAO,
       codigo_natureza_operacao = trunc(CAST(nullif(replace(CAST(:CODIGO_NATUREZA_OPERACAO AS varchar), ',', '.'), '') AS numeric)),
       numero_rntrc = :NUMERO_RNTRC, seguradora = :SEGURADORA, numero_apolice = :NUMERO_APOLICE, averbacao = :AVERBACAO,
       responsavel_seguro = :RESPONSAVEL_SEGURO, observacao = :OBSERVACAO
 WHERE id_frete_ctrc = :OLD_ID_FRETE_CTRC)";

// Only a pending bill is deleted: one printed or cancelled since the list was read makes the
// deletion fail, and nothing is deleted.
const char* const kSqlExclui = "DELETE FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = :OLD_ID_FRETE_CTRC AND situacao = 'P'";

// Read by LeParametros for one company. The join to fornecedor is an inner one, so a company whose
// parameters name no existing fornecedor_frete gives no row at all, not a row with blanks.
// ID_ENTIDADE belongs to fornecedor_frete, while FORNECEDOR_TITULO_FRETE is a separate column and
// may name another supplier.
const char* const kSqlParametros = R"(
    SELECT p.fornecedor_titulo_frete, f.id_entidade, p.serie, p.observacao_ctrc, p.icms_pago_tomador, p.especie_nota_frete,
           p.serie_nota_frete, p.controla_ctrc_empresa, p.utiliza_cte, p.identificacao_ambiente_cte, p.serie_cte
      FROM tulva_ven.parametros p
      JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = p.fornecedor_frete
     WHERE p.codigo_empresa = :EMPRESA)";

// The companies offered in the filter, limited to those for which permissao_empresa answers 1. The
// label starts with the code padded to two digits, so company 3 reads "(03) ..." and sorting by
// the label puts it before "(12) ...".
const char* const kSqlEmpresa = R"(
    SELECT e.codigo_empresa, '(' || lpad(CAST(e.codigo_empresa AS varchar), 2, '0') || ') ' || e.razao_social AS descricao
      FROM tulva_fis.empresa e
     WHERE tulva.permissao_empresa(e.codigo_empresa) = 1
     ORDER BY 2)";

// The facts of the title step for bills: affiliate freight (the payer, the sender for QUEMPAGA 0
// and else the recipient, and the freight-title supplier both have a company's CNPJ), outside
// payers (receivables for them, a payer that is no company), titles mode, and whether the bill's
// cargo nature includes the payable title. CNPJs are compared by their digits.
const char* const kSqlFatosTitulo = R"(
    SELECT f.id_frete_ctrc, f.numero_ctrc,
           EXISTS (SELECT 1 FROM tulva_fis.empresa e
                    WHERE translate(e.cgc, '0123456789./-', '0123456789') = translate(pag.cpf_cnpj, '0123456789./-', '0123456789'))
           AND EXISTS (SELECT 1 FROM tulva_mat.fornecedor fo
                         JOIN tulva_ven.entidade fe ON fe.id_entidade = fo.id_entidade
                         JOIN tulva_fis.empresa e ON translate(e.cgc, '0123456789./-', '0123456789')
                                                     = translate(fe.cpf_cnpj, '0123456789./-', '0123456789')
                        WHERE fo.codigo_fornecedor = p.fornecedor_titulo_frete) AS coligada,
           coalesce(p.gerar_receber_frete_terceiro, 0) = 1
           AND NOT EXISTS (SELECT 1 FROM tulva_fis.empresa e
                            WHERE translate(e.cgc, '0123456789./-', '0123456789')
                                  = translate(pag.cpf_cnpj, '0123456789./-', '0123456789')) AS terceiros,
           (SELECT coalesce(max(c.gerar_titulo_frete_ctrc), 0) FROM tulva.config_tulva c) = 1 AS titulos,
           coalesce(nc.inclui_titulo_pagar, 0) AS inclui_titulo_pagar
      FROM tulva_pec.frete_ctrc f
      LEFT JOIN tulva_ven.entidade pag
        ON pag.id_entidade = CASE WHEN f.quempaga = 0 THEN f.id_entidade_remetente ELSE f.id_entidade_destinatario END
      LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = f.codigo_empresa
      LEFT JOIN tulva_pec.natureza_carga nc ON nc.id_natureza_carga = f.id_natureza_carga
     WHERE f.id_frete_ctrc = ANY (CAST(:fretes AS numeric[])))";

// Makes the documents of one bill from the title data. The casts give each argument its type, so
// that a Null value still matches the procedure's signature. GeraNotaTitulos binds all ten names,
// and a renamed parameter must be changed there too.
const char* const kSqlGeraNota = R"(
    CALL tulva_pec_pkg_frete_ctrc.gera_nota(CAST(:id_frete_ctrc AS numeric), CAST(:objeto_custo_pagar AS numeric),
         CAST(:observacao AS varchar), CAST(:vencimento_pagar AS timestamp), CAST(:objeto_custo_receber AS numeric),
         CAST(:especie_cobranca_receber AS varchar), CAST(:vencimento_receber AS timestamp), CAST(:observacao_receber AS varchar),
         CAST(:empenho_receber AS varchar), CAST(:empenho_pagar AS numeric)))";

// The rural properties the chosen bills' parties come from: name, city and state by the postal
// code, the property's CNPJ (else its entity's document) and the producer's registration.
const char* const kSqlPropriedades = R"(
    SELECT pr.sequencial_propriedade_rural, pr.nome, ci.descricao AS cidade, ci.uf,
           coalesce(nullif(trim(pr.cnpj), ''), e.cpf_cnpj) AS cpf, pr.inscricao_produtor
      FROM tulva_pec.propriedade_rural pr
      LEFT JOIN tulva_fin.cep ce ON ce.cep = pr.cep
      LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade
      LEFT JOIN tulva_ven.entidade e ON e.id_entidade = pr.id_entidade
     WHERE pr.sequencial_propriedade_rural IN (
           SELECT f.id_propriedade_remetente FROM tulva_pec.frete_ctrc f
            WHERE f.id_frete_ctrc = ANY (CAST(:fretes AS numeric[])) AND f.propriedade_rural_remetente = 1
           UNION
           SELECT f.id_propriedade_destinatario FROM tulva_pec.frete_ctrc f
            WHERE f.id_frete_ctrc = ANY (CAST(:fretes AS numeric[])) AND f.propriedade_rural_destinatario = 1))";

// Shared by cancelling, both ways of returning a bill to pending, and printing, which refuse to
// run on an empty choice. Deleting and releasing for issue do not use it, because they fall back
// to the current row.
const QString kSelecioneFretes = u"ATENÇÃO: É necessário selecionar o(s) frete(s) !"_s;
const QString kErroRotinaImpressao =
    u"Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!"_s;


// The list's rows and the legend's check boxes both take their colours from here, so a change
// keeps the two in step.
const QColor kPendente = Qt::blue;
const QColor kCancelado = Qt::red;

// Gives a filter box the colour its rows have in the list, so that the boxes serve as the legend.
void pinta(QCheckBox* c, const QColor& cor)
{
    // Works on a copy of the box's own palette, so its other colours stay. Three text roles are
    // set because which one draws the label depends on the widget style.
    QPalette p = c->palette();
    for (QPalette::ColorRole papel : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(papel, cor);
    c->setPalette(p);
}

// One call of the package's block for one bill, committed as its own unit (a savepoint inside a
// transaction the caller holds): a failure undoes only this bill's call.
void ExecutaBloco(platform::Connection& banco, const QString& sql, double id)
{
    platform::Transaction t(banco);
    // The id is the only value bound, so the statement passed in must call its parameter
    // :id_frete_ctrc. LiberaEmissao passes a plain UPDATE under the same rule.
    banco.execute(sql, {{u"id_frete_ctrc"_s, id}});
    t.commit();
}

} // namespace

// Builds the window and wires it, but opens no query: the list is first opened by AbrePorRomaneio
// or, without it, while FormShow runs. The table of exported routines is handed to TabelaRotinas
// here, and ImprimeFretes later looks up the configured print routine in it.
TF_Fretes_CTRC::TF_Fretes_CTRC(QWidget* parent) : TF_EntryGrid2(parent), TabelaRotinas(platform::exportTable())
{
    using platform::Arrange;
    setObjectName(u"F_Fretes_CTRC"_s);
    setWindowTitle(u"Conhecimento de Transportes Rodoviário de Cargas"_s);
    platform::FormBuilder ui(this, MainTable->database());
    // Q_Fretes is a second name for the base grid's own MainTable, not another query. What the
    // base does to its main table therefore happens to this list, and the handlers set below see
    // it.
    Q_Fretes = MainTable.data();
    Q_Fretes->setObjectName(u"Q_Fretes"_s);
    Q_Fretes->setSql(QString::fromUtf8(kSqlFretes));
    // The list is a join of many tables, so its changes are written by these three statements, on
    // frete_ctrc alone. A new editable column has to be added to the select, the insert and the
    // update together.
    UPD_MainTable->insertSql = QString::fromUtf8(kSqlInsere);
    UPD_MainTable->modifySql = QString::fromUtf8(kSqlAltera);
    UPD_MainTable->deleteSql = QString::fromUtf8(kSqlExclui);
    Q_Parametros = ui.query("Q_Parametros", QString::fromUtf8(kSqlParametros));
    Q_Empresa = ui.query("Q_Empresa", QString::fromUtf8(kSqlEmpresa));

    // The base's filter is hidden because this window filters through the SQL parameters of its
    // own panel.
    EscondeBotao(B_Filtro);
    Filtro1->setVisible(false);
    B_Print->setToolTip(u"Imprime o Frete"_s);
    B_Visualiza = AdicionaBotao(u"B_Visualiza"_s, u"&Visualiza"_s, u"Visualiza o frete"_s, B_Sair);
    B_Cancelar = AdicionaBotao(u"B_Cancelar"_s, u"&Cancelar"_s, {}, B_Sair);
    B_Liberar = AdicionaBotao(u"B_Liberar"_s, u"&Liberar"_s, {}, B_Sair);
    B_LiberaEmissao = AdicionaBotao(u"B_LiberaEmissao"_s, LegendaLiberaEmissao(), {}, B_Sair);
    B_Manifesto = AdicionaBotao(u"B_Manifesto"_s, u"&Manifesto"_s, {}, B_Sair);
    B_ImprimeManifesto = AdicionaBotao(u"B_ImprimeManifesto"_s, u"&Imprime Manifesto"_s, u"Imprime relatório de conferência"_s, B_Sair);
    // Hidden until LeParametros finds that the chosen company uses the CT-e. It is hidden or shown
    // again each time the parameters are read.
    EscondeBotao(B_LiberaEmissao);
    // Preview goes through the same method as printing. The false argument skips the title step,
    // so no document is made and no situation changes.
    ui.on(B_Visualiza, [this] { ImprimeFretes(false); });
    ui.on(B_Cancelar, [this] { B_CancelarClick(); });
    ui.on(B_Liberar, [this] { B_LiberarClick(); });
    ui.on(B_LiberaEmissao, [this] { B_LiberaEmissaoClick(); });
    ui.on(B_Manifesto, [this] { B_ManifestoClick(); });
    ui.on(B_ImprimeManifesto, [this] { B_ImprimeManifestoClick(); });

    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    platform::Area filtro = corpo.panel(u"pnlFiltro"_s, Arrange::Row);
    cbEmpresa = filtro.combo(u"cbEmpresa"_s, u"Empresa"_s);
    cbEmpresa->setMinimumWidth(320);
    edDataInicial = filtro.date(u"edDataInicial"_s, u"Período"_s);
    edDataFinal = filtro.date(u"edDataFinal"_s, u"a"_s);
    platform::Area situacoes = filtro.group(u"gbSituacao"_s, u"Situação"_s, Arrange::Row);
    cbPendentes = situacoes.check(u"cbPendentes"_s, u"Pendentes"_s);
    cbImpressos = situacoes.check(u"cbImpressos"_s, u"Impressos"_s);
    cbCancelados = situacoes.check(u"cbCancelados"_s, u"Cancelados"_s);
    filtro.stretch();
    // The legend: the boxes in the colours of the list's rows.
    pinta(cbPendentes, kPendente);
    pinta(cbCancelados, kCancelado);
    corpo.add(Grid, {}, platform::grow());

    // Cancelling, printing, releasing and deleting work on several chosen rows at once, hence the
    // multiple selection. The grid itself is read-only, so a bill is changed through the editor
    // and passes its checks.
    Grid->setMultiSelect(true);
    Grid->setReadOnly(true);
    Grid->setColumns({
        {u"NUMERO_CTRC"_s, u"Número"_s, 70},
        {u"DATA_EMISSAO"_s, u"Emissão"_s, 85},
        {u"NOME_REMETENTE"_s, u"Remetente"_s, 220},
        {u"NOME_DESTINATARIO"_s, u"Destinatário"_s, 220},
        {u"PESO_FRETE"_s, u"Peso Frete"_s, 90},
        {u"VALOR_TOTAL"_s, u"Valor Total"_s, 95},
        {u"PAGO_PAGAR"_s, u"Tipo"_s, 70},
        {u"SEQUENCIAL_ROMANEIO"_s, u"Romaneio"_s, 75},
    });
    // A chosen row in white over the selection; otherwise pending in blue, printed in black and
    // cancelled in red.
    Grid->setCellStyle([this](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        // The selection is tested first and returns at once. Otherwise the blue or red text of the
        // situation would be drawn over the selection colour.
        if (Grid->selectionModel()->isRowSelected(linha.index(), {})) {
            estilo.foreground = Qt::white;
            return;
        }
        const QString situacao = linha.value(u"SITUACAO"_s).toString();
        estilo.foreground = situacao == u"P" ? kPendente : situacao == u"I" ? QColor(Qt::black) : kCancelado;
    });

    // Parameters are bound at every opening from the state of the filter, which is why FiltrarTipo
    // needs only to close and open. A cleared box binds a blank: with just Pendentes checked the
    // condition becomes IN ('P', ' ', ' '), and only pending bills match.
    Q_Fretes->beforeOpen = [this](platform::Dataset&) {
        Q_Fretes->bind(u"EMPRESA"_s, empresa_);
        Q_Fretes->bind(u"Pendentes"_s, cbPendentes->isChecked() ? u"P"_s : u" "_s);
        Q_Fretes->bind(u"Impressos"_s, cbImpressos->isChecked() ? u"I"_s : u" "_s);
        Q_Fretes->bind(u"Cancelados"_s, cbCancelados->isChecked() ? u"C"_s : u" "_s);
        Q_Fretes->bind(u"DATA_INICIAL"_s, edDataInicial->date());
        Q_Fretes->bind(u"DATA_FINAL"_s, edDataFinal->date());
        // The parameter stands inside a commented block of the SQL until AbrePorRomaneio switches
        // that block on, so it is bound only in that mode.
        if (porRomaneio_) Q_Fretes->bind(u"SEQUENCIAL_ROMANEIO"_s, romaneio_);
    };
    Q_Fretes->afterOpen = [this](platform::Dataset& d) {
        // The formats are set again after each opening and change only what is displayed: a weight
        // stored with three decimals keeps them and is shown with two.
        for (const char* campo : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
            if (auto* f = d.findField(QString::fromLatin1(campo))) f->displayFormat = u"#,0.00"_s;
        AtualizaEstadoBotoes();
    };
    // The allowed actions depend on the situation and release of the current bill, so moving to
    // another row has to work them out again.
    Q_Fretes->afterScroll = [this](platform::Dataset&) { AtualizaEstadoBotoes(); };
    Q_Fretes->afterClose = [this](platform::Dataset&) { AtualizaEstadoBotoes(); };
    // A new bill: what the register gives it before the editor's own defaults.
    Q_Fretes->onNewRecord = [](platform::Dataset& d) {
        // Sets a field by name on the new record. These values are in place before the user types,
        // and the insert statement sends them unless the editor changes them.
        const auto define = [&d](const char* campo, const QVariant& v) { d.field(QString::fromLatin1(campo)).setValue(v); };
        define("NOTA_PROPRIA", 1);
        define("PROPRIEDADE_RURAL_REMETENTE", 0);
        define("PROPRIEDADE_RURAL_DESTINATARIO", 0);
        define("TIPO_VIAGEM", u"I"_s);
        define("TIPO_CONHECIMENTO", u"N"_s);
        // The same state that LiberaEmissao writes when it releases a bill, so a new bill and a
        // released one start the CT-e from the same value.
        define("SITUACAO_CTE", u"D"_s);
        define("TIPO_SERVICO", 0);
        define("TIPO_FRETE", u"P"_s);
        // Zeros rather than Nulls: kSqlInsere turns missing amounts into zero, but kSqlAltera
        // writes most of them as they come. LIBERADO at 0 makes the release button offer the
        // release, since only the value 1 counts as released.
        for (const char* campo : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
                                  "BASE_CALCULO", "VALOR_ICMS", "VALOR_TOTAL", "ALIQUOTA", "CODIGO_FRETE", "LIBERADO"})
            define(campo, 0);
    };
    // The editor's checks run before its bill is posted.
    Q_Fretes->beforePost = [this](platform::Dataset&) {
        // Detalhe points to an editor only while Edita is running. A post made at another time
        // skips these checks instead of calling an editor that is gone.
        if (Detalhe) Detalhe->Q_FretesBeforePost();
    };

    // A double click follows the state of the change button, so a user who may not change bills
    // cannot get into the editor this way.
    ui.on(Grid, &QAbstractItemView::doubleClicked, [this] {
        if (B_Altera->isEnabled()) B_AlteraClick();
    });
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // MostraEmpresa can select the company without starting a reload.
    ui.on(cbEmpresa, &QComboBox::activated, [this](int) {
        // The member has to be set first, because LeParametros and the list's beforeOpen both read
        // the company from it and not from the combo.
        empresa_ = cbEmpresa->currentData().toDouble();
        LeParametros();
        FiltrarTipo();
    });
    // Only the end date reloads the list when it is left. A new start date is taken up by the next
    // reload, whether it comes from the end date, a check box or another company.
    ui.on(edDataFinal, &QDateEdit::editingFinished, [this] { FiltrarTipo(); });
    // The clicked signal is used because setChecked does not raise it. AbrePorRomaneio and
    // FormShow can thus set three boxes in a row without opening the list three times.
    for (QCheckBox* c : {cbPendentes, cbImpressos, cbCancelados})
        ui.on(c, &QCheckBox::clicked, [this] { FiltrarTipo(); });
    // Until a print sets them, a release proposes the zero date.
    TitulosFrete.vencimentoPagar = TitulosFrete.vencimentoReceber = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    // Lines and columns are counted in characters at the pitches set below. At six lines per inch
    // and ten characters per inch, 66 lines would take 11 inches and 80 columns 8 inches, so the
    // counts and the pitches must be changed together to fit the paper.
    RDprint1.TamanhoQteLinhas = kLinhasFormulario;
    RDprint1.TamanhoQteColunas = kColunasFormulario;
    RDprint1.TamanhoQteLPP = platform::LinesPerInch::Seis;
    RDprint1.FonteTamanhoPadrao = platform::Pitch::S10cpp;
    RDprint1.PortaComunicacao = u"LPT1"_s;
    RDprint1.NumerodeCopias = 1;
    RDprint1.title = u"Emissão dos Fretes"_s;
    PreparaImpressoraManifesto(RDprintManifesto);
    // Unlike RDprint1, whose preview is chosen at each print, the manifest's printer stays in
    // preview with its print button hidden. B_ImprimeManifestoClick counts on this when it takes a
    // manifest as printed once it has been shown.
    RDprintManifesto.OpcoesPreview.Preview = true;
    RDprintManifesto.OpcoesPreview.BotaoImprimir = platform::EstadoBotao::Invisivel;
    resize(1100, 560);
}

// Detaches the list before this class's part of the window goes. The handlers use its widgets and
// members, while the dataset comes from the base, which is destroyed later. They must be cleared
// before close(), because closing fires afterClose.
TF_Fretes_CTRC::~TF_Fretes_CTRC()
{
    if (Q_Fretes) {
        Q_Fretes->beforeOpen = nullptr;
        Q_Fretes->afterOpen = nullptr;
        Q_Fretes->afterScroll = nullptr;
        Q_Fretes->afterClose = nullptr;
        Q_Fretes->onNewRecord = nullptr;
        Q_Fretes->beforePost = nullptr;
        Q_Fretes->close();
    }
}

// The connection under the list itself. Because direct statements and the list's own updates share
// it, a transaction opened on it also covers applyUpdates, which ExcluirFretes depends on.
platform::Connection& TF_Fretes_CTRC::banco() const { return Q_Fretes->database()->connection(); }

// Opens the list for one romaneio, with the company and period given by the caller. It is meant to
// run before the window is shown: FormShow sees porRomaneio_ and then keeps the company, dates and
// boxes set here. Nothing turns the flag off again, so later reloads stay on that romaneio.
void TF_Fretes_CTRC::AbrePorRomaneio(double romaneio, double empresa, const QDate& inicial, const QDate& final)
{
    porRomaneio_ = true;
    romaneio_ = romaneio;
    empresa_ = empresa;
    Q_Fretes->close();
    // Turns the ROMANEIO block of the SQL from a comment into a live WHERE on the outer select.
    // The list is closed before its text is changed, and porRomaneio_ is already set because the
    // next opening binds the block's parameter.
    Q_Fretes->setSql(frame::AtivaTrechoSQL(Q_Fretes->sql(), {u"ROMANEIO"_s}, true));
    edDataInicial->setDate(inicial);
    edDataFinal->setDate(final);
    // All three situations are shown, so the romaneio's bills appear whether pending, printed or
    // cancelled. The dates still apply: a bill of the romaneio issued outside the period is not
    // listed.
    for (QCheckBox* c : {cbPendentes, cbImpressos, cbCancelados}) c->setChecked(true);
    Q_Fretes->open();
}

// Completes the filter before anything reads it. The company comes first, because the combo, the
// parameters and the list's opening all take it from empresa_.
void TF_Fretes_CTRC::FormShow()
{
    if (!porRomaneio_) {
        // The plain opening: the session's company, today's pending bills.
        empresa_ = frame::EmpresaAtual(banco()).toDouble();
        // The date comes from the database server, so a workstation with a wrong clock still opens
        // on the right day.
        const QDate hoje = frame::DataServidor(banco()).date();
        edDataInicial->setDate(hoje);
        edDataFinal->setDate(hoje);
        cbPendentes->setChecked(true);
        cbImpressos->setChecked(false);
        cbCancelados->setChecked(false);
    }
    // Runs after empresa_ is known, because filling the combo ends by selecting that company in
    // it.
    AbreEmpresas();
    LeParametros();
    // The rights, the base's buttons and the list (opened now unless the opener did).
    TF_EntryGrid2::FormShow();
    // Applied once more after the base has set its buttons by the user's rights, so that the
    // current bill's situation has the last word.
    AtualizaEstadoBotoes();
}

// Fills the company combo again from the database and then selects the current company, since
// clearing the combo loses the selection.
void TF_Fretes_CTRC::AbreEmpresas()
{
    Q_Empresa->close();
    Q_Empresa->open();
    cbEmpresa->clear();
    // The item's data is the code as a floating-point number, the same type as empresa_. findData
    // compares the two as variants, so another type stored here could leave the company unfound.
    for (Q_Empresa->first(); !Q_Empresa->eof(); Q_Empresa->next())
        cbEmpresa->addItem(Q_Empresa->field(u"DESCRICAO"_s).asString(), Q_Empresa->field(u"CODIGO_EMPRESA"_s).asFloat());
    MostraEmpresa();
}

// For a company that is not among the permitted ones findData gives -1, so the combo shows no
// choice while empresa_ keeps its value and goes on filtering the list.
void TF_Fretes_CTRC::MostraEmpresa() { cbEmpresa->setCurrentIndex(cbEmpresa->findData(empresa_)); }

// Reads the freight parameters of empresa_ into parametros_. It runs when the window is shown,
// when another company is chosen, and again before documents are made, so that a change in the
// configuration is picked up without reopening the window.
void TF_Fretes_CTRC::LeParametros()
{
    Q_Parametros->close();
    Q_Parametros->bind(u"EMPRESA"_s, empresa_);
    Q_Parametros->open();
    // Filled from a fresh structure, so a company without parameters gets the defaults and does
    // not keep the values of the company chosen before. The existe member is set only when a row
    // was found.
    ParametrosFrete p;
    if (!Q_Parametros->isEmpty()) {
        const auto texto = [this](const char* c) { return Q_Parametros->field(QString::fromLatin1(c)).asString(); };
        const auto numero = [this](const char* c) { return Q_Parametros->field(QString::fromLatin1(c)).asInteger(); };
        p.existe = true;
        p.fornecedorTituloFrete = Q_Parametros->field(u"FORNECEDOR_TITULO_FRETE"_s).value();
        p.idEntidadeFornecedor = Q_Parametros->field(u"ID_ENTIDADE"_s).value();
        p.serie = texto("SERIE");
        p.observacaoCtrc = texto("OBSERVACAO_CTRC");
        p.icmsPagoTomador = numero("ICMS_PAGO_TOMADOR");
        p.especieNotaFrete = texto("ESPECIE_NOTA_FRETE");
        p.serieNotaFrete = texto("SERIE_NOTA_FRETE");
        p.controlaCtrcEmpresa = numero("CONTROLA_CTRC_EMPRESA");
        p.utilizaCte = numero("UTILIZA_CTE");
        p.identificacaoAmbienteCte = numero("IDENTIFICACAO_AMBIENTE_CTE");
        p.serieCte = texto("SERIE_CTE");
    }
    parametros_ = p;
    // The second argument says whether to hide: the button appears only when UTILIZA_CTE is 1.
    EscondeBotao(B_LiberaEmissao, p.utilizaCte != 1);
    AtualizaEstadoBotoes();
}

// Reloads the list with the filter as it stands now; beforeOpen does the binding. The current row
// is not kept, and callers that need it use Reabre.
void TF_Fretes_CTRC::FiltrarTipo()
{
    Q_Fretes->close();
    Q_Fretes->open();
}

// Reloads and goes back to one bill by its id, which survives the reload where a row position may
// not. If the bill no longer fits the filter, for instance because its issue date was moved out of
// the period, it is not in the new list and the cursor stays where opening left it.
void TF_Fretes_CTRC::Reabre(const QVariant& id)
{
    FiltrarTipo();
    if (!id.isNull()) Q_Fretes->locate(u"ID_FRETE_CTRC"_s, id);
}

// Gathers the facts of the current row and the user's rights into a LinhaRegistro, lets
// EstadoDosBotoes decide, and copies the answer to the buttons. The rules themselves belong in
// that function. The list's open, scroll and close events all lead here.
void TF_Fretes_CTRC::AtualizaEstadoBotoes()
{
    // B_Visualiza is the first button the constructor adds, so while it is null the others do not
    // exist either.
    if (!B_Visualiza) return; // still being built
    LinhaRegistro l;
    l.modo = Modo();
    // The order of the tests matters, since the list must be known to exist and be open before it
    // is asked for rows. A record being inserted or edited does not count as a row here, because
    // its values are not yet those of a stored bill.
    l.temLinha = Q_Fretes && Q_Fretes->active() && !Q_Fretes->isEmpty() && Q_Fretes->state() == platform::DatasetState::Browse;
    if (l.temLinha) {
        l.situacao = Q_Fretes->field(u"SITUACAO"_s).asString();
        l.liberado = Q_Fretes->field(u"LIBERADO"_s).asInteger();
    }
    l.semAlteracao = NO_Update;
    l.semExclusao = NO_Delete;
    const EstadoBotoes b = EstadoDosBotoes(l);
    B_Exclui->setEnabled(b.exclui);
    // The menu entries for deleting and printing repeat the state of their buttons, so an action
    // that is switched off cannot be reached through the menu.
    Exclui1->setEnabled(b.exclui);
    B_Cancelar->setEnabled(b.cancelar);
    B_Liberar->setEnabled(b.liberar);
    // One button serves both directions, so its caption changes with the current bill, matching
    // the choice made in B_LiberaEmissaoClick.
    B_LiberaEmissao->setText(b.legendaLiberacao);
    B_LiberaEmissao->setEnabled(b.liberacao);
    B_Print->setEnabled(b.imprime);
    Imprime1->setEnabled(B_Print->isEnabled());
    B_Visualiza->setEnabled(b.visualiza);
    B_Manifesto->setEnabled(b.manifesto);
    B_ImprimeManifesto->setEnabled(b.imprimeManifesto);
}

// The ids of the chosen bills in the order of the list, not the order of the clicks: choosing the
// third row and then the first still gives the first one first, and prints it first. Rows are read
// by position, so the cursor does not move and no scroll event is fired. A closed list or an empty
// choice gives an empty result.
QList<double> TF_Fretes_CTRC::FretesSelecionados() const
{
    QList<double> ids;
    if (!Q_Fretes->active()) return ids;
    const platform::Field& id = Q_Fretes->field(u"ID_FRETE_CTRC"_s);
    const QList<platform::Bookmark> lista = Grid->selectedBookmarks();
    const QSet<platform::Bookmark> marcadas(lista.begin(), lista.end()); // a choice of thousands
    for (int i = 0; i < Q_Fretes->recordCount(); ++i)
        if (marcadas.contains(Q_Fretes->bookmarkAt(i))) ids << Q_Fretes->valueAt(i, id).toDouble();
    return ids;
}

void TF_Fretes_CTRC::B_NovoClick() { Edita(true); }

void TF_Fretes_CTRC::B_ManifestoClick()
{
    // The choice only has to be non-empty: the manifest is made for the current row. With two
    // bills chosen and the cursor on the second, it is the second one that gets it.
    if (!Q_Fretes->active() || FretesSelecionados().isEmpty()) {
        platform::Messages::informacao(u"É necessário selecionar o(s) fretes !"_s);
        Grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A list of manifests that is never shown, on this company, for the current bill; it goes
    // when its editor closes.
    TF_ManifestoCarga lista(this);
    lista.NovoDoFrete(empresa_, Q_Fretes->field(u"ID_FRETE_CTRC"_s).value(), Q_Fretes->field(u"NUMERO_CTRC"_s).value());
}

// Shows the manifests of the current bill and then marks them printed. As with B_ManifestoClick, a
// choice is required, but the bill is taken from the current row.
void TF_Fretes_CTRC::B_ImprimeManifestoClick()
{
    if (!Q_Fretes->active() || FretesSelecionados().isEmpty()) {
        platform::Messages::informacao(u"É necessário selecionar o frete !"_s);
        Grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QVariant frete = Q_Fretes->field(u"ID_FRETE_CTRC"_s).value();
    const QString cidade = banco().scalar(u"SELECT e.cidade FROM tulva_fis.empresa e WHERE e.codigo_empresa = :empresa"_s,
                                          {{u"empresa"_s, empresa_}}).toString();
    // A valid DataImpressaoManifesto takes precedence. Without one the date is the workstation's,
    // not the server's as in the title step.
    const QDate data = DataImpressaoManifesto.isValid() ? DataImpressaoManifesto : QDate::currentDate();
    // Comes before the UPDATE, so an error while reading or building the pages leaves the
    // manifests in the situation they had.
    ImprimePaginasManifesto(RDprintManifesto, PaginasManifesto(LinhasManifesto(banco(), frete), cidade, data));
    // Shown: the bill's manifests are printed; a cancelled one stays cancelled.
    banco().execute(u"UPDATE tulva_pec.manifesto_carga SET situacao = 'I' WHERE id_frete_ctrc = :frete AND situacao <> 'C'"_s,
                    {{u"frete"_s, frete}});
}

// Repeats the test for an open list with a row, because the double click on the grid calls it as
// well as the button.
void TF_Fretes_CTRC::B_AlteraClick()
{
    if (!Q_Fretes->active() || Q_Fretes->isEmpty()) return;
    Edita(false);
}

// Runs the editor on the list's own dataset for a new bill or the current one. The editor is a
// local object that lives as long as this call, and through Detalhe the list's beforePost reaches
// its checks.
void TF_Fretes_CTRC::Edita(bool novo)
{
    TF_Fretes_CTRC_Detalhe editor(this);
    Detalhe = &editor;
    try {
        if (novo) editor.NovoRegistro(*Q_Fretes);
        else editor.AlteraRegistro(*Q_Fretes);
    } catch (...) {
        // Cleared on the error path too. Otherwise Detalhe would point to a destroyed editor, and
        // the next post would call it.
        Detalhe = nullptr;
        throw;
    }
    Detalhe = nullptr;
    // The list as stored, on the bill just edited (its derived columns read again).
    Reabre(Q_Fretes->isEmpty() ? QVariant() : Q_Fretes->field(u"ID_FRETE_CTRC"_s).value());
}

// Deletes the chosen bills, or the current one when none is chosen. The work is done in three
// steps: refuse a choice with a bill that is not pending, ask the user, then delete in one
// transaction.
void TF_Fretes_CTRC::ExcluirFretes()
{
    if (!Q_Fretes->active() || Q_Fretes->isEmpty() || NO_Delete) return;
    QList<platform::Bookmark> marcadas = Grid->selectedBookmarks();
    if (marcadas.isEmpty()) marcadas << Q_Fretes->bookmark();
    // Only pending bills are deleted: a printed or cancelled one keeps its documents, so a choice
    // holding one is refused, naming it, before anything is deleted.
    const platform::Field& situacao = Q_Fretes->field(u"SITUACAO"_s);
    const platform::Field& numero = Q_Fretes->field(u"NUMERO_CTRC"_s);
    for (int i = 0; i < Q_Fretes->recordCount(); ++i) {
        // Checks the situation as the list last read it, without moving the cursor. A bill printed
        // by someone else since then passes this test and is caught by the condition in
        // kSqlExclui.
        if (!marcadas.contains(Q_Fretes->bookmarkAt(i)) || Q_Fretes->valueAt(i, situacao).toString() == u"P") continue;
        platform::Messages::erro(u"O CTRC %1 não está pendente e não pode ser excluído! Somente CTRC pendentes podem ser excluídos."_s
                                     .arg(Q_Fretes->valueAt(i, numero).toString()));
        platform::abortSilently();
    }
    if (!platform::Messages::confirmacao(u"Deseja excluir registro?"_s)) return;
    // Every chosen bill in one unit: all deleted, or none.
    platform::Transaction t(banco());
    try {
        for (platform::Bookmark b : marcadas) {
            // remove() acts on the current record, so the cursor is first brought to each chosen
            // bill. The rows leave the list here, and the DELETE statements follow with
            // applyUpdates.
            Q_Fretes->gotoBookmark(b);
            Q_Fretes->remove();
        }
        Q_Fretes->applyUpdates();
        t.commit();
    } catch (...) {
        // A failure of the rollback is swallowed so that it does not replace the error that caused
        // it. The list's pending deletions are then dropped, so the rows show again as the
        // database still has them.
        try { t.rollback(); } catch (...) {} // a broken connection: the first error says why
        Q_Fretes->cancelUpdates();
        throw;
    }
    // Comes only after the database has committed. Forgetting the pending deletions earlier would
    // leave nothing for cancelUpdates to restore if the commit failed.
    Q_Fretes->commitUpdates();
    AtualizaEstadoBotoes();
}

// Cancels the chosen bills through the package procedure. The user is asked first and the choice
// is checked afterwards, so the question appears even when no bill is chosen.
void TF_Fretes_CTRC::B_CancelarClick()
{
    if (NO_Update) return;
    if (!platform::Messages::confirmacao(u"Deseja Realmente Cancelar o CTRC ???"_s)) return;
    const QList<double> fretes = FretesSelecionados();
    if (fretes.isEmpty()) {
        platform::Messages::informacao(kSelecioneFretes);
        return;
    }
    // Each bill on its own: those before a failure stay cancelled.
    try {
        for (double id : fretes) ExecutaBloco(banco(), u"CALL tulva_pec_pkg_frete_ctrc.cancela_frete(:id_frete_ctrc)"_s, id);
    } catch (...) {
        // The list is reloaded before the error goes on. If the second of three bills fails, the
        // first is already cancelled and must show as such, while the third has not been tried.
        FiltrarTipo();
        throw;
    }
    FiltrarTipo();
}

// Brings the chosen bills back to pending. It leaves LIBERADO and the CT-e's state as they are,
// which sets it apart from LiberaAlteracao, where the release is withdrawn too.
void TF_Fretes_CTRC::B_LiberarClick()
{
    if (NO_Update) return;
    const QList<double> fretes = FretesSelecionados();
    if (fretes.isEmpty()) {
        platform::Messages::informacao(kSelecioneFretes);
        return;
    }
    if (!platform::Messages::confirmacao(u"Deseja Voltar o Frete para a Situação Pendente ???"_s)) return;
    try {
        for (double id : fretes) {
            // Undoing the documents and changing the situation form one unit for each bill. If the
            // second statement failed on its own, a bill could lose its documents and still show
            // as printed.
            platform::Transaction t(banco());
            banco().execute(u"CALL tulva_pec_pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc)"_s, {{u"id_frete_ctrc"_s, id}});
            banco().execute(u"UPDATE /*PRG# 14960*/ tulva_pec.frete_ctrc SET situacao = 'P', alterado = 1 WHERE id_frete_ctrc = :id"_s,
                            {{u"id"_s, id}});
            t.commit();
        }
    } catch (...) {
        FiltrarTipo();
        throw;
    }
    FiltrarTipo();
}

void TF_Fretes_CTRC::B_LiberaEmissaoClick()
{
    if (NO_Update || !Q_Fretes->active() || Q_Fretes->isEmpty()) return;
    // The current bill alone decides the direction, even when several are chosen. A value other
    // than 1, such as 0 or Null, counts as not released.
    if (Q_Fretes->field(u"LIBERADO"_s).asInteger() != 1) LiberaEmissao();
    else LiberaAlteracao();
}

// Releases the current bill for issue. It must carry at least one note; after that the title step
// checks the bills and asks for its data, the documents are made when the plan calls for them, and
// the release is written last.
void TF_Fretes_CTRC::LiberaEmissao()
{
    const double id = Q_Fretes->field(u"ID_FRETE_CTRC"_s).asFloat();
    // Counted in the database and not in the list, since the list's query does not read this
    // table.
    if (banco().scalar(u"SELECT count(*) FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc = :id"_s, {{u"id"_s, id}}).toInt() == 0) {
        platform::Messages::erro(u"Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!"_s);
        return;
    }
    QList<double> fretes = FretesSelecionados();
    if (fretes.isEmpty()) fretes << id;
    // The title data as the window's last print left them (the zero date without one).
    FatosTitulo fatos;
    // A false answer covers a refused mix of payers, a cancelled dialog and rejected title data.
    // The user has already been told in each case, so nothing more is shown and nothing has been
    // written.
    if (!VerificaTitulo(fretes, fatos)) return;
    if (PlanejaTitulo(fatos).dialogo) {
        try {
            // The false argument makes the documents without setting the situation to 'I', because
            // releasing is not printing.
            GeraNotaTitulos(fretes, fatos, false);
        } catch (...) {
            FiltrarTipo();
            throw;
        }
    }
    // The current bill released (without documents when the title step does not apply).
    ExecutaBloco(banco(), u"UPDATE /*PRG# 14960*/ tulva_pec.frete_ctrc SET liberado = 1, situacao_cte = 'D' "
                          "WHERE id_frete_ctrc = :id_frete_ctrc"_s,
                 id);
    // Reopens on the released bill, so the user sees its new state and the button with its new
    // caption.
    Reabre(id);
}

// Withdraws the release of the chosen bills: their documents are undone, and they become pending,
// changed and not released. It needs an explicit choice and does not fall back to the current row.
void TF_Fretes_CTRC::LiberaAlteracao()
{
    const QList<double> fretes = FretesSelecionados();
    if (fretes.isEmpty()) {
        platform::Messages::informacao(kSelecioneFretes);
        return;
    }
    if (!platform::Messages::confirmacao(u"Deseja Liberar o Frete para alteração ???"_s)) return;
    try {
        for (double id : fretes) {
            // Read from the database for each bill, because the CT-e may have been authorised
            // after the list was loaded.
            const QString cte = banco().scalar(u"SELECT situacao_cte FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = :id"_s,
                                               {{u"id"_s, id}}).toString();
            if (cte == u"A") {
                platform::Messages::erro(u"Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"_s);
                // Stops at the first authorised bill but still reaches the reload below. With
                // bills 10, 11 and 12 and 11 authorised, 10 is opened for change, 11 is refused
                // and 12 is not tried.
                break;
            }
            // The three columns change together with the undoing of the documents, or not at all,
            // so a bill open for change does not keep its old documents.
            platform::Transaction t(banco());
            banco().execute(u"CALL tulva_pec_pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc)"_s, {{u"id_frete_ctrc"_s, id}});
            banco().execute(u"UPDATE /*PRG# 14960*/ tulva_pec.frete_ctrc SET situacao = 'P', alterado = 1, liberado = 0 "
                            "WHERE id_frete_ctrc = :id"_s,
                            {{u"id"_s, id}});
            t.commit();
        }
    } catch (...) {
        FiltrarTipo();
        throw;
    }
    FiltrarTipo();
}

// ---------------------------------------------------------------------------------------------
// The title step and printing

namespace {

// Turns the ids into the variant list that arrayLiteral takes. The text made from it is cast to
// numeric[] in the SQL, so one parameter serves a choice of whatever size.
QVariantList listaDe(const QList<double>& fretes)
{
    QVariantList l;
    for (double id : fretes) l << id;
    return l;
}

} // namespace

// The title facts of one bill, without the checks and the dialog of VerificaTitulo. An unknown id
// gives the structure's defaults.
FatosTitulo TF_Fretes_CTRC::FatosDoFrete(double idFrete)
{
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlFatosTitulo),
                                            {{u"fretes"_s, platform::arrayLiteral({idFrete})}});
    FatosTitulo f;
    if (r.rowCount() == 0) return f;
    // Columns are read by position: 0 is the id, 1 the number, and 2 to 5 the facts in the order
    // of kSqlFatosTitulo. VerificaTitulo reads them the same way, so a change in that select has
    // to be followed in both places.
    f.coligada = r.value(0, 2).toBool();
    f.terceiros = r.value(0, 3).toBool();
    f.titulos = r.value(0, 4).toBool();
    f.incluiTituloPagar = r.value(0, 5).toInt();
    return f;
}

// Decides whether printing or releasing may go on. It fills fatos from the current bill, refuses a
// choice with other kinds of payer, and when the plan needs it asks for the title data, which it
// leaves in TitulosFrete for GeraNotaTitulos. It writes nothing to the database.
bool TF_Fretes_CTRC::VerificaTitulo(const QList<double>& fretes, FatosTitulo& fatos)
{
    const double atual = Q_Fretes->field(u"ID_FRETE_CTRC"_s).asFloat();
    QList<double> todos = fretes;
    // The current bill is the measure for the others, so its facts are fetched even when it is not
    // among the chosen ones. It is added only to the query and does not become part of the choice.
    if (!todos.contains(atual)) todos.prepend(atual);
    const platform::Result r =
        banco().exec(QString::fromUtf8(kSqlFatosTitulo), {{u"fretes"_s, platform::arrayLiteral(listaDe(todos))}});
    // The query gives its rows in no fixed order, so each bill is found through its id and not by
    // its place in the choice.
    QHash<double, int> linha;
    for (int i = 0; i < r.rowCount(); ++i) linha.insert(r.value(i, 0).toDouble(), i);
    const int a = linha.value(atual, -1);
    if (a >= 0) {
        fatos.coligada = r.value(a, 2).toBool();
        fatos.terceiros = r.value(a, 3).toBool();
        fatos.titulos = r.value(a, 4).toBool();
        fatos.incluiTituloPagar = r.value(a, 5).toInt();
    }
    // The current bill's facts decide the documents of every chosen bill, so a choice mixing
    // bills of other payers would get the wrong documents: it is refused before anything is written.
    for (double id : fretes) {
        const int i = linha.value(id, -1);
        // A bill the query did not return is passed over. The other facts to compare are the two
        // about the payer: if the current bill is affiliate freight and a chosen one is for an
        // outside payer, that one is named and the whole choice refused. The titles mode needs no
        // comparison, since it is one setting for the whole system.
        if (i < 0 || (r.value(i, 2).toBool() == fatos.coligada && r.value(i, 3).toBool() == fatos.terceiros)) continue;
        platform::Messages::erro(u"O CTRC %1 não tem o mesmo tomador (frete coligado ou de terceiros) do CTRC atual: "
                                 "imprima-o ou libere-o separadamente!\rO frete não será impresso."_s
                                     .arg(r.value(i, 1).toString()));
        return false;
    }
    // Without documents to make there is nothing to ask, so TitulosFrete stays as it was.
    if (!PlanejaTitulo(fatos).dialogo) return true;

    TF_Fretes_CTRC_Titulo dialogo(banco(), this);
    // TitulosFrete goes in as the starting values, which are today's due dates when printing and
    // the data left by the last print when releasing.
    dialogo.Prepara(atual, empresa_, fatos, TitulosFrete);
    if (platform::Dialogs::exec(dialogo) != QDialog::Accepted) {
        platform::Messages::informacao(TituloCancelado());
        return false;
    }
    // Stored before it is checked, because RecusaDadosTitulo looks at the same data that
    // GeraNotaTitulos will use. A refusal therefore leaves the typed values in the member.
    TitulosFrete = dialogo.Dados();
    if (const std::optional<RecusaTitulo> recusa = RecusaDadosTitulo(fatos, TitulosFrete)) {
        platform::Messages::erro(recusa->mensagem);
        return false;
    }
    return true;
}

// Makes the documents of each bill from the facts and title data that VerificaTitulo settled, so
// that method has to run first. With impressao the bills are marked printed as well.
void TF_Fretes_CTRC::GeraNotaTitulos(const QList<double>& fretes, const FatosTitulo& fatos, bool impressao)
{
    // The company's parameters read again: the supplier the documents are made to.
    LeParametros();
    // Read once from the server, so all bills of one run get the same moment.
    const QDateTime agora = frame::DataServidor(banco());
    for (double id : fretes) {
        // The parameters do not change inside the loop, so a missing supplier stops the run at the
        // first bill, before a document is made. A blank text counts as missing, like a Null.
        if (parametros_.fornecedorTituloFrete.isNull() || platform::textOf(parametros_.fornecedorTituloFrete).trimmed().isEmpty()) {
            platform::MessageRequest m;
            m.kind = platform::MessageKind::Atencao;
            m.text = u"Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC"_s;
            m.icon = QMessageBox::Warning;
            m.caption = u"Atenção"_s;
            platform::Messages::show(m);
            return;
        }
        const ValoresGeraNota v = ValoresDaGeraNota(fatos, TitulosFrete, agora);
        // One transaction for each bill: when a later one fails, the bills before it keep their
        // documents and situation, and the callers reload the list to show that.
        platform::Transaction t(banco());
        banco().execute(QString::fromUtf8(kSqlGeraNota), {{u"id_frete_ctrc"_s, id},
                                                          {u"objeto_custo_pagar"_s, v.objetoCustoPagar},
                                                          {u"observacao"_s, v.observacao},
                                                          {u"vencimento_pagar"_s, v.vencimentoPagar},
                                                          {u"objeto_custo_receber"_s, v.objetoCustoReceber},
                                                          {u"especie_cobranca_receber"_s, v.especieCobrancaReceber},
                                                          {u"vencimento_receber"_s, v.vencimentoReceber},
                                                          {u"observacao_receber"_s, v.observacaoReceber},
                                                          {u"empenho_receber"_s, v.empenhoReceber},
                                                          {u"empenho_pagar"_s, v.empenhoPagar}});
        // In print mode the bill is marked printed in the same unit as its documents: a bill never
        // keeps documents without its printed situation.
        if (impressao)
            banco().execute(u" UPDATE /*PRG# 14960*/ tulva_pec.frete_ctrc     SET situacao = 'I'   WHERE id_frete_ctrc = :id_frete_ctrc "_s,
                            {{u"id_frete_ctrc"_s, id}});
        t.commit();
    }
}

// Prints or previews the chosen bills. Printing goes through the title check, the search for a
// configured routine, the documents and only then the paper; a preview leaves out the check and
// the documents. The output comes from the configured routine when there is one and from
// ImprimeLeiaute otherwise.
void TF_Fretes_CTRC::ImprimeFretes(bool impressao)
{
    const QDateTime agora = frame::DataServidor(banco());
    // Each print or preview starts from empty title data with both due dates at the server's
    // current time, so the entries of an earlier print are not carried over. A later release finds
    // what this run leaves here.
    TitulosFrete = DadosTitulo{};
    TitulosFrete.vencimentoPagar = TitulosFrete.vencimentoReceber = agora;
    const QList<double> fretes = FretesSelecionados();
    if (fretes.isEmpty()) {
        platform::Messages::informacao(kSelecioneFretes);
        return;
    }
    FatosTitulo fatos;
    if (impressao) {
        if (!VerificaTitulo(fretes, fatos)) return;
        RDprint1.OpcoesPreview.Preview = false;
    } else {
        RDprint1.OpcoesPreview.Preview = true;
        // The print button is inactive in a preview, because paper printed from there would belong
        // to a bill with no documents made and its situation unchanged.
        RDprint1.OpcoesPreview.BotaoImprimir = platform::EstadoBotao::Inativo;
    }
    // The configured routine is resolved before anything is generated: a name that is not
    // exported would otherwise leave the bills printed with nothing printed.
    const QString rotina = frame::LeConfig(banco(), u"imprime_ctrc"_s).toString().trimmed();
    // Stays null when no routine is configured, and that is what later selects the built-in
    // layout.
    const platform::ExportEntry* entrada = nullptr;
    if (!rotina.isEmpty()) {
        try {
            entrada = &frame::LocalizaRotinaConfigurada(TabelaRotinas, rotina, platform::ExportKind::ImpressaoConhecimentoFrete);
        } catch (const frame::ErroCarregandoDll&) {
            platform::Messages::erro(kErroRotinaImpressao);
            return;
        }
    }
    if (impressao) {
        try {
            // Done before the output starts: if a document fails, no page is printed. The reload
            // then shows which bills had already been marked printed.
            GeraNotaTitulos(fretes, fatos, true);
        } catch (...) {
            FiltrarTipo();
            throw;
        }
    }
    if (entrada) {
        TF_Fretes_CTRC* registro = this;
        // The routine gets the address of a pointer to this register, not the register itself, as
        // frame::RotinaConfigurada declares it. The pointer is a local, so the routine may use
        // that address only during the call. The cast is not checked, which is why the entry was
        // looked up by its kind.
        reinterpret_cast<frame::RotinaConfigurada>(entrada->address)(&registro);
        return;
    }
    try {
        ImprimeLeiaute(fretes);
    } catch (...) {
        // Drops the half-built print job before the error goes on. The documents already made were
        // committed bill by bill and stay.
        RDprint1.Abortar();
        FiltrarTipo();
        throw;
    }
    FiltrarTipo();
}

// Prints one page layout for each bill from the rows already in the list. The company's city, the
// rural properties and the row positions are gathered first, so no query runs once the print job
// is open.
void TF_Fretes_CTRC::ImprimeLeiaute(const QList<double>& fretes)
{
    const QString cidade = banco().scalar(u"SELECT cidade FROM tulva_fis.empresa WHERE codigo_empresa = :empresa"_s,
                                          {{u"empresa"_s, empresa_}}).toString();
    QHash<double, PropriedadeImpressa> propriedades;
    const platform::Result pr =
        banco().exec(QString::fromUtf8(kSqlPropriedades), {{u"fretes"_s, platform::arrayLiteral(listaDe(fretes))}});
    // The values fill the structure by position, so its members and the columns of
    // kSqlPropriedades must keep the same order: name, city, state, document and producer's
    // registration.
    for (int i = 0; i < pr.rowCount(); ++i)
        propriedades.insert(pr.value(i, 0).toDouble(), {pr.value(i, 1).toString(), pr.value(i, 2).toString(), pr.value(i, 3).toString(),
                                                        pr.value(i, 4).toString(), pr.value(i, 5).toString()});
    // Maps each id to its row, so that finding a bill does not walk the list again for every page.
    QHash<double, int> linhas;
    const platform::Field& idCampo = Q_Fretes->field(u"ID_FRETE_CTRC"_s);
    for (int i = 0; i < Q_Fretes->recordCount(); ++i) linhas.insert(Q_Fretes->valueAt(i, idCampo).toDouble(), i);

    RDprint1.Abrir();
    bool primeira = true;
    for (double id : fretes) {
        const int linha = linhas.value(id, -1);
        // A bill that is not in the list has no data to print and is passed over before a page is
        // started for it.
        if (linha < 0) continue;
        FreteImpresso f;
        // Reads a field of this bill's row by name without moving the cursor. It holds the row's
        // position and not its values, so it must be used before the list is reloaded, as happens
        // below where the layout is made at once.
        f.campo = [this, linha](const char* nome) { return Q_Fretes->valueAt(linha, Q_Fretes->field(QString::fromLatin1(nome))); };
        f.cidadeEmpresa = cidade;
        // The property is used only when the bill's flag says so, even if an id is stored. A
        // flagged property that the query did not find gives an empty structure, not an error. The
        // recipient follows the same rule.
        if (f.campo("PROPRIEDADE_RURAL_REMETENTE").toInt() == 1)
            f.propriedadeRemetente = propriedades.value(f.campo("ID_PROPRIEDADE_REMETENTE").toDouble());
        if (f.campo("PROPRIEDADE_RURAL_DESTINATARIO").toInt() == 1)
            f.propriedadeDestinatario = propriedades.value(f.campo("ID_PROPRIEDADE_DESTINATARIO").toDouble());
        // The exchange returns the old value and leaves false behind, so a new page is started
        // before each printed bill except the first. Three bills give two page breaks, and a bill
        // passed over above adds none.
        if (!std::exchange(primeira, false)) RDprint1.Novapagina();
        ImprimeCampos(RDprint1, LeiauteConhecimento(f));
    }
    RDprint1.Fechar();
}

} // namespace tulva::integrations::freight
