// The newest form's occurrence-report box: the return reports (B.O.) of the supplier's customer
// the note receives, and their tie to the note at the save.
#include "entry_notes/xml_import/MotorImportacao.h"
#include "platform/Connection.h"
#include "platform/Field.h"
#include "platform/Messages.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

namespace {

// The customer that is the supplier's entity, the first one by code.
const char* const kClienteBoletim = R"(
SELECT c.codigo_cliente, c.cgc
  FROM tulva_fin.cliente c
 WHERE c.id_entidade = CAST(:id_entidade AS numeric)
 ORDER BY c.codigo_cliente
 LIMIT 1)";

// The company's return reports not yet tied to an entry note, of that customer or of its branches
// (their head office's CNPJ is the customer's), re-invoicing reports (operation "R") aside.
const char* const kPesquisaBoletim = R"(
SELECT /*PRG #1754*/ b.id_boletim_ocorrencia_dev AS "Número", b.data_boletim AS "Data", b.sequencial_pedido AS "Pedido",
       CASE WHEN b.recepcao_fisica = 1 THEN 'Sim' ELSE 'Não' END AS "Efetuar Devolução Física",
       b.codigo_cliente AS "Código", c.razao_social AS "Cliente"
  FROM tulva_ven.boletim_ocorrencia_dev b
  JOIN tulva_fin.cliente c ON c.codigo_cliente = b.codigo_cliente
 WHERE b.nota_entrada = 0
   AND COALESCE(b.operacao, '') <> 'R'
   AND b.codigo_empresa = CAST(:codigo_empresa AS numeric)
   AND (b.codigo_cliente = CAST(:codigo_cliente AS numeric) OR c.cgc_matriz = CAST(:cgc AS varchar))
 ORDER BY b.id_boletim_ocorrencia_dev)";

// The chosen report with its items (at least one) and the outgoing note of its sales order, if any.
const char* const kBoletim = R"(
SELECT b.id_boletim_ocorrencia_dev, b.data_boletim, b.sequencial_pedido,
       CASE WHEN b.recepcao_fisica = 1 THEN 'Sim' ELSE 'Não' END AS desc_recepcao_fisica, n.nota_saida,
       CASE b.operacao WHEN 'I' THEN 'Integral' WHEN 'P' THEN 'Parcial' ELSE '' END AS tipo_devolucao
  FROM tulva_ven.boletim_ocorrencia_dev b
  JOIN tulva_ven.boletim_ocorrencia_dev_item i ON i.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
  LEFT JOIN tulva_mat.nota_saida n ON n.sequencial_pedido = b.sequencial_pedido
 WHERE b.id_boletim_ocorrencia_dev = CAST(:id AS numeric) AND COALESCE(b.operacao, '') <> 'R'
 ORDER BY i.sequencial_produto, n.sequencial_nota_saida
 LIMIT 1)";

// The listed reports tied to the note in one statement, each once however often it was listed;
// marked as received unless the category prints the note as a return note.
const char* const kVinculaBoletins = R"(
UPDATE /*PRG #1754*/ tulva_ven.boletim_ocorrencia_dev
   SET sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric),
       nota_entrada = CASE WHEN CAST(:imprime_nota_devolucao AS integer) = 0 THEN 1 ELSE nota_entrada END
 WHERE id_boletim_ocorrencia_dev = ANY (CAST(:boletins AS numeric[])) AND COALESCE(operacao, '') <> 'R')";

} // namespace

QString MotorImportacao::sqlPesquisaBoletim() { return QString::fromUtf8(kPesquisaBoletim); }

platform::Params MotorImportacao::parametrosPesquisaBoletim() const
{
    return {{u"codigo_empresa"_s, CodigoEmpresa}, {u"codigo_cliente"_s, ClienteBOCodigo}, {u"cgc"_s, ClienteBOCnpj}};
}

bool MotorImportacao::clienteBoletim()
{
    const platform::Result r = banco_.exec(QString::fromUtf8(kClienteBoletim), {{u"id_entidade"_s, IdEntidade}});
    if (r.rowCount() == 0) {
        ClienteBOCodigo = 0;
        ClienteBOCnpj.clear();
        platform::Messages::atencao(u"Cliente não encontrado! "_s);
        return false;
    }
    ClienteBOCodigo = r.value(0, u"codigo_cliente"_s).toDouble();
    ClienteBOCnpj = r.value(0, u"cgc"_s).toString();
    return true;
}

void MotorImportacao::adicionaBoletim(const QVariant& id)
{
    const platform::Result r = banco_.exec(QString::fromUtf8(kBoletim), {{u"id"_s, id.toDouble()}});
    if (r.rowCount() == 0) {
        platform::Messages::atencao(u"Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "_s);
        return;
    }
    RxMemoryBO.append();
    RxMemoryBO[u"ID_BOLETIM_OCORRENCIA_DEV"_s].setValue(r.value(0, u"id_boletim_ocorrencia_dev"_s).toDouble());
    RxMemoryBO[u"DATA"_s].setValue(r.value(0, u"data_boletim"_s));
    RxMemoryBO[u"SEQUENCIAL_PEDIDO"_s].setValue(r.value(0, u"sequencial_pedido"_s));
    RxMemoryBO[u"DESC_RECEPCAO_FISICA"_s].setValue(r.value(0, u"desc_recepcao_fisica"_s));
    RxMemoryBO[u"NF"_s].setValue(r.value(0, u"nota_saida"_s));
    RxMemoryBO[u"TIPO_DEVOLUCAO"_s].setValue(r.value(0, u"tipo_devolucao"_s));
    RxMemoryBO.post();
}

int MotorImportacao::vinculaBoletins(double sequencialNotaEntrada)
{
    if (solicita_boletim_ocorrencia != 1 || !RxMemoryBO.active() || RxMemoryBO.recordCount() == 0) return 0;
    const platform::Field& id = RxMemoryBO[u"ID_BOLETIM_OCORRENCIA_DEV"_s];
    QVariantList boletins;
    for (int linha = 0; linha < RxMemoryBO.recordCount(); ++linha) boletins << RxMemoryBO.valueAt(linha, id);
    return int(banco_.execute(QString::fromUtf8(kVinculaBoletins), {{u"sequencial_nota_entrada"_s, sequencialNotaEntrada},
                                                                {u"imprime_nota_devolucao"_s, categoriaInt("imprime_nota_devolucao")},
                                                                {u"boletins"_s, platform::arrayLiteral(boletins)}}));
}

} // namespace tulva::entry_notes::xml_import
