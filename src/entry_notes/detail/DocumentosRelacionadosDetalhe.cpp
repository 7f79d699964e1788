// The "Documentos Relacionados" tab of the detail window: the kind box and its rule, the
// documents' add, modify and delete with the list read again after each, the new row's defaults,
// the value still unapportioned, the freight footer; and the header's origin note of a complement
// note.
#include "entry_notes/base/SituacoesNotaEntrada.h"
#include "entry_notes/detail/RegrasDocumentosRelacionados.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QMenu>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {

int InteiroOuZero(const QVariant& v) { return platform::isNull(v) ? 0 : v.toInt(); }

// The entry notes of the note's company for the origin note of a complement note, by the side the
// participant field is bound to: a client-side note lists the client (else the supplier) of each,
// a supplier-side one the supplier (else the client) with its CNPJ. A note that already has its
// participant lists only the notes of that participant; one without lists them all. Every value is
// bound; :nota picks the chosen one again.
QString SqlNotasOrigem(bool cliente)
{
    const QString colunas =
        cliente ? uR"(n.nota_entrada AS "N° NF", n.serie AS "Série", COALESCE(n.codigo_cliente, n.codigo_fornecedor) AS "Cliente",
           COALESCE(c.razao_social, f.razao_social) AS "Razão Social", n.sequencial_nota_entrada AS "Chave NF")"_s
                : uR"(n.nota_entrada AS "N° NF", n.serie AS "Série", COALESCE(n.codigo_fornecedor, n.codigo_cliente) AS "Fornecedor",
           COALESCE(f.razao_social, c.razao_social) AS "Razão Social", n.sequencial_nota_entrada AS "Chave NF",
           COALESCE(f.cgc, c.cpf_cnpj) AS "CGC")"_s;
    const QString participante = cliente ? u"COALESCE(n.codigo_cliente, n.codigo_fornecedor)"_s
                                         : u"COALESCE(n.codigo_fornecedor, n.codigo_cliente)"_s;
    return u"SELECT /*PRG #1754*/ "_s + colunas + uR"(
      FROM tulva_mat.nota_entrada n
      JOIN tulva_mat.categoria_nota_entrada ca ON ca.numero = n.sequencial_categoria_entrada
      LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
     WHERE n.codigo_empresa = CAST(:empresa AS numeric)
       AND (CAST(:participante AS numeric) IS NULL OR )"_s
           + participante + uR"( = CAST(:participante AS numeric))
       AND (CAST(:nota AS numeric) IS NULL OR n.sequencial_nota_entrada = CAST(:nota AS numeric)))"_s;
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaDocumentosRelacionados()
{
    q_DocumentosRelacionados->afterInsert = [this](platform::Dataset&) { q_DocumentosRelacionadosAfterInsert(); };
    // The values with two decimals and the access key in its groups, as the list opens.
    q_DocumentosRelacionados->afterOpen = [](platform::Dataset& d) {
        for (const char* c : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
            if (platform::Field* f = d.findField(QString::fromLatin1(c))) f->displayFormat = u"0.00"_s;
        if (platform::Field* f = d.findField(u"CHAVE_ACESSO"_s))
            f->editMask = u"99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"_s;
    };
    // Through the guard, as every handler of the window: a failure is shown, never thrown into Qt.
    platform::Connect(dbcomboTipo, &QComboBox::activated, this, [this] { dbcomboTipoCloseUp(); });
    platform::Connect(b_NF_Origem, &QPushButton::clicked, this, [this] { b_NF_OrigemClick(); });
    view_DocRelacionados->setFooter(true);
    pmDocumentosRelacionados = new QMenu(this);
    pmDocumentosRelacionados->setObjectName(u"pmDocumentosRelacionados"_s);
    const auto item = [this](const char* nome, const QString& texto, const QKeySequence& tecla, QPushButton* botao) {
        QAction* a = pmDocumentosRelacionados->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(tecla);
        platform::Connect(a, &QAction::triggered, this, [botao] {
            if (botao->isEnabled()) botao->click();
        });
        return a;
    };
    MenuItem16 = item("MenuItem16", u"Adiciona"_s, QKeySequence(Qt::Key_Insert), b_addDocumentosRelacionados);
    MenuItem17 = item("MenuItem17", u"Exclui"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), b_delDocumentosRelacionados);
}

void TF_Nota_Entrada_Detalhe_Novo::RodapeDocumentos(QList<platform::GridColumn>& colunas) const
{
    QList<FreteDocumento> linhas;
    const platform::Query& d = *q_DocumentosRelacionados;
    if (d.active()) {
        const platform::Field& tipo = d.field(u"TIPO"_s);
        const platform::Field& relacionada = d.field(u"NOTA_ENTRADA_RELACIONADA"_s);
        const platform::Field& frete = d.field(u"VALOR_FRETE"_s);
        for (int r = 0; r < d.recordCount(); ++r)
            linhas.append({d.valueAt(r, tipo).toString(), d.valueAt(r, relacionada), d.valueAt(r, frete)});
    }
    for (platform::GridColumn& c : colunas) {
        if (c.fieldName == u"VALOR_RATEIO" || c.fieldName == u"VALOR_TOTAL") {
            c.footerSum = true;
            c.footerFormat = u",0.00"_s;
        }
        // Each related entry note's freight once, however many rows relate it.
        if (c.fieldName == u"VALOR_FRETE") c.footerLabel = platform::formatFloat(u",0.00"_s, FreteRodapeDocumentos(linhas));
    }
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaColunasDocumentos()
{
    const QString tipo = dbcomboTipo->keyValue().toString();
    const int freteFaturamento = Q_Parametros->active() && !Q_Parametros->isEmpty()
                                     ? InteiroOuZero(Q_Parametros->field(u"FECHAMENTO_FRETE_FATURAMENTO"_s).value())
                                     : 0;
    const TipoDocumentos regra = RegraTipoDocumentos(tipo, InteiroOuZero(valor("EH_FRETE")), freteFaturamento);
    QList<platform::GridColumn> colunas = colunasDocumentos_;
    for (platform::GridColumn& c : colunas) {
        if (c.fieldName == u"VALOR_RATEIO") c.visible = InteiroOuZero(valor("RATEIO_MANUAL")) != 0;
        if (c.fieldName == u"VALOR_FRETE") c.visible = regra.colunaFrete;
        // A CT-e shows its emission, any other kind its entry date.
        if (c.fieldName == u"DATA_EMISSAO") c.visible = tipo == u"CT"_s;
        if (c.fieldName == u"DATA_ENTRADA") c.visible = tipo != u"CT"_s;
    }
    RodapeDocumentos(colunas);
    view_DocRelacionados->setColumns(colunas);
}

void TF_Nota_Entrada_Detalhe_Novo::dbcomboTipoCloseUp()
{
    if (!Q_Parametros->active()) Q_Parametros->bind(u"codigo_empresa"_s, valor("CODIGO_EMPRESA")).open();
    const int freteFaturamento = !Q_Parametros->isEmpty()
                                     ? InteiroOuZero(Q_Parametros->field(u"FECHAMENTO_FRETE_FATURAMENTO"_s).value())
                                     : 0;
    const TipoDocumentos regra =
        RegraTipoDocumentos(dbcomboTipo->keyValue().toString(), InteiroOuZero(valor("EH_FRETE")), freteFaturamento);
    platform::Query& n = nota();
    // The kind chosen goes to the note now, so that the rule, the defaults and the sub-window read it.
    if (n.editing() && dbcomboTipo->keyValue() != n.field(u"TIPO_DOCUMENTOS_RELACIONADOS"_s).value())
        n.field(u"TIPO_DOCUMENTOS_RELACIONADOS"_s).setValue(dbcomboTipo->keyValue());
    checkRateioManual->setVisible(regra.rateioManual);
    checkRateioManual->setEnabled(regra.rateioManual);
    if (regra.zeraRateio && n.editing() && InteiroOuZero(n.field(u"RATEIO_MANUAL"_s).value()) != 0)
        n.field(u"RATEIO_MANUAL"_s).setValue(0);
    AplicaColunasDocumentos();
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreDocumentosRelacionados()
{
    platform::Query& d = *q_DocumentosRelacionados;
    if (d.active() && d.updatesPending()) d.cancelUpdates();
    d.close();
    d.bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaDocumentosRelacionados()
{
    ReabreDocumentosRelacionados();
    if (!q_DocumentosRelacionados->isEmpty()) {
        // The kind and the manual split stay as the documents were typed under.
        documentosRelacionados_.tipoHabilitado = documentosRelacionados_.rateioHabilitado = false;
        dbcomboTipo->setEnabled(false);
        checkRateioManual->setEnabled(false);
        AplicaColunasDocumentos();
    } else {
        documentosRelacionados_.tipoHabilitado = documentosRelacionados_.rateioHabilitado = true;
        dbcomboTipo->setEnabled(documentosRelacionados_.aba && SituacaoEditavel(situacao()));
        dbcomboTipoCloseUp();
    }
}

double TF_Nota_Entrada_Detalhe_Novo::retornaValorPendenteRel()
{
    platform::Query q(*q_DocumentosRelacionados->database());
    q.setSql(uR"(SELECT /*PRG #1754*/ n.valor_total, COALESCE(sum(d.valor_rateio), 0) AS rateado
                   FROM tulva_mat.nota_entrada n
                   LEFT JOIN tulva_mat.nota_entrada_documentos d ON d.sequencial_nota_entrada = n.sequencial_nota_entrada
                  WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric)
                  GROUP BY n.valor_total)"_s);
    q.bind(u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    if (q.isEmpty()) return 0;
    return ValorPendenteRateio(q.field(u"VALOR_TOTAL"_s).value(), q.field(u"RATEADO"_s).value());
}

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterInsert()
{
    platform::Query& d = *q_DocumentosRelacionados;
    d.field(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s)
        .setValue(frame::ProximoSequencial(d.database()->connection(), u"tulva_mat.sq_nota_entrada_documentos"_s));
    d.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(valor("SEQUENCIAL_NOTA_ENTRADA"));
    if (InteiroOuZero(valor("RATEIO_MANUAL")) == 1) d.field(u"VALOR_RATEIO"_s).setValue(retornaValorPendenteRel());
    if (valor("TIPO_DOCUMENTOS_RELACIONADOS").toString() != u"NP"_s) return;
    d.field(u"ESPECIE"_s).setValue(u"NFP"_s);
    const bool produtor = !platform::isNull(valor("CODIGO_FORNECEDOR")) && !platform::isNull(valor("ID_PROPRIEDADE_RURAL"));
    d.field(u"CODIGO_ENTIDADE"_s).setValue(produtor ? valor("CODIGO_FORNECEDOR") : QVariant());
    d.field(u"CLIENTE_FORNECEDOR"_s).setValue(produtor ? valor("RAZAO_SOCIAL_FORNECEDOR") : QVariant());
    d.field(u"NP_ID_PROPRIEDADE_RURAL"_s).setValue(produtor ? valor("ID_PROPRIEDADE_RURAL") : QVariant());
    d.field(u"DESC_PROPRIEDADE_RURAL"_s).setValue(produtor ? valor("DESC_PROPRIEDADE_RURAL") : QVariant());
    d.field(u"DATA_EMISSAO"_s).setValue(valor("DATA_EMISSAO"));
    d.field(u"TIPO"_s).setValue(u"P"_s);
    d.field(u"NP_MODELO_DOCUMENTO_FISCAL"_s).setValue(4);
}

void TF_Nota_Entrada_Detalhe_Novo::b_addDocumentosRelacionadosClick()
{
    const auto& fabrica = SubJanelas().documentosReferenciados;
    if (!fabrica || !b_addDocumentosRelacionados->isEnabled()) return;
    platform::Query& n = nota();
    if (n.editing()) {
        Grava();
        n.edit();
    }
    ReabreDocumentosRelacionados();
    // Made for this use and released after it, also when a step fails.
    std::unique_ptr<QDialog> janela(fabrica(*this));
    auto* sub = qobject_cast<frame::TF_DetailGrid2*>(janela.get());
    try {
        if (sub) sub->NovoRegistro(*q_DocumentosRelacionados);
    } catch (...) {
        AtualizaDocumentosRelacionados();
        throw;
    }
    AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick()
{
    const auto& fabrica = SubJanelas().documentosReferenciados;
    platform::Query& d = *q_DocumentosRelacionados;
    if (!fabrica || !B_modificaRef->isEnabled() || !d.active() || d.isEmpty()) return;
    platform::Query& n = nota();
    if (!DocumentoModificavel(d.field(u"TIPO_DOCUMENTO"_s).asString(), n.state() == platform::DatasetState::Edit)) {
        platform::Messages::advertencia(TextoDocumentoNaoModificavel());
        platform::abortSilently();
    }
    // The row to change, found again after the note's save rereads nothing of the list.
    const QVariant chave = d.field(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s).value();
    if (!n.editing()) n.edit();
    Grava();
    n.edit();
    std::unique_ptr<QDialog> janela(fabrica(*this));
    auto* sub = qobject_cast<frame::TF_DetailGrid2*>(janela.get());
    try {
        if (sub && d.locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, chave)) sub->AlteraRegistro(d);
    } catch (...) {
        AtualizaDocumentosRelacionados();
        throw;
    }
    AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::b_delDocumentosRelacionadosClick()
{
    platform::Query& d = *q_DocumentosRelacionados;
    if (!b_delDocumentosRelacionados->isEnabled() || !d.active() || d.isEmpty()) return;
    if (!platform::Messages::confirmacao(u"Confirma exclusão do registro?"_s)) return;
    const QVariant chave = d.field(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s).value();
    try {
        platform::Connection& banco = d.database()->connection();
        platform::Transaction unidade(banco);
        banco.execute(u"DELETE /*PRG #1754*/ FROM tulva_mat.nota_entrada_documentos "
                      "WHERE id_nota_entrada_documentos = CAST(:chave AS numeric)"_s,
                      {{u"chave"_s, chave}});
        unidade.commit();
    } catch (...) {
        AtualizaDocumentosRelacionados();
        throw;
    }
    AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick()
{
    if (!b_NF_Origem->isEnabled()) return;
    dbNFOrigem->setFocus();
    const bool cliente = DBEdit1->dataField() == u"CODIGO_CLIENTE"_s;
    const QVariant participante = valor(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");
    const QString sql = SqlNotasOrigem(cliente);
    const platform::Params parametros{{u"empresa"_s, valor("CODIGO_EMPRESA")},
                                      {u"participante"_s, platform::isNull(participante) ? QVariant() : participante},
                                      {u"nota"_s, QVariant()}};
    QVariant escolhida;
    frame::F_PesquisaGlobal5->Open(sql, parametros, 5, escolhida, QString(), frame::pgSingle, 1, 1);
    if (platform::isNull(escolhida)) return;
    platform::Query q(*nota().database());
    q.setSql(sql);
    q.bind(u"empresa"_s, valor("CODIGO_EMPRESA"))
        .bind(u"participante"_s, platform::isNull(participante) ? QVariant() : participante)
        .bind(u"nota"_s, escolhida)
        .open();
    if (q.isEmpty()) return;
    platform::Query& n = nota();
    if (!n.editing()) n.edit();
    n.field(u"NOTA_COMPLEMENTO"_s).setValue(q.field(0).value());
    n.field(u"SERIE_COMPLEMENTO"_s).setValue(q.field(1).value());
    // The chosen note's participant on the same side, when it has one there.
    platform::Query lado(*nota().database());
    lado.setSql(cliente ? u"SELECT /*PRG #1754*/ c.codigo_cliente FROM tulva_mat.nota_entrada n JOIN tulva_fin.cliente c "
                          "ON n.codigo_cliente = c.codigo_cliente WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric)"_s
                        : u"SELECT /*PRG #1754*/ f.codigo_fornecedor FROM tulva_mat.nota_entrada n JOIN tulva_mat.fornecedor f "
                          "ON n.codigo_fornecedor = f.codigo_fornecedor WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric)"_s);
    lado.bind(u"nota"_s, escolhida).open();
    if (cliente) {
        if (!lado.isEmpty()) n.field(u"CODIGO_CLIENTE"_s).setValue(lado.field(0).value());
    } else {
        // The supplier, else the note's client in the supplier's place ("Fornecedor" of the list).
        const QVariant fornecedor = lado.isEmpty() ? q.field(2).value() : lado.field(0).value();
        if (!platform::isNull(fornecedor)) n.field(u"CODIGO_FORNECEDOR"_s).setValue(fornecedor);
    }
    // The participant checked and shown as typed.
    DBEdit1Exit();
}

} // namespace tulva::entry_notes::detail
