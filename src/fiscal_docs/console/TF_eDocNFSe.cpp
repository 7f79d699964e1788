// The console's NFS-e tab: its list, entry, hand-over of the ticked notes and fixed status panel.
#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace tulva::fiscal_docs::console {

namespace {

// The service notes handed to the window (:notas, read from the caller's key as it opened), by
// the outgoing note's species, series and number. The model is the note's, else its category's.
const char* const kSqlNFSe = R"(
    SELECT CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END AS sel,
           coalesce(nf.modelo, cp.modelo) AS modelo, nf.especie, nf.serie, nf.numero_documento,
           substr(tulva_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota,
           substr(tulva_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) AS modo,
           nf.categoria, nf.id_entidade_dest, nf.codigo_entidade_dest, nf.nome_dest, nf.data_emissao,
           nf.data_saida_entrada, nf.valor_total,
           concat(nf.usuario_criacao, ' ', to_char(nf.data_criacao, 'DD/MM/YYYY HH24:MI:SS')) AS criacao,
           nf.id_nota_fiscal, nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao,
           ns.sequencial_nota_saida, nf.usuario_criacao, t.sequencial_titulo_receber, '' AS linha_digitavel
      FROM tulva_nfe.nota_fiscal nf
      JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
      LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
      LEFT JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido
      LEFT JOIN LATERAL (
        SELECT rel.sequencial_titulo_receber FROM tulva_fin.relacionamento_titulo_receber rel
         WHERE rel.sequencial_nota_saida = ns.sequencial_nota_saida
         ORDER BY rel.sequencial_titulo_receber LIMIT 1) t ON true
     WHERE nf.id_nota_fiscal = ANY(CAST(:notas AS numeric[]))
     ORDER BY nf.especie, nf.serie, nf.numero_documento)";

} // namespace

// Wires query, source and grid in that order, since each is handed the one before it. The query is
// only defined here: gerenciarNFSe binds its notes and opens it, and selecionarNFSe later reads
// the ticks the user leaves in the rows.
void TF_eDoc::montaAbaNFSe(platform::FormBuilder& ui, platform::Area& corpo)
{
    using platform::grow;
    // The text has one parameter, :notas, which must be bound before the query is opened. SEL
    // comes back as 1 for situacao P or D and as 0 otherwise, so notes in those two states start
    // out ticked.
    Q_NFSe = ui.query("Q_NFSe", QString::fromUtf8(kSqlNFSe));
    // The marks live in the rows read; nothing is written back.
    Q_NFSe->setCachedUpdates(true);
    // The format is set once the result is open, when its fields can be looked up. findField is
    // tested for null, so a result without VALOR_TOTAL simply stays unformatted.
    Q_NFSe->afterOpen = [](platform::Dataset& d) {
        if (auto* v = d.findField(QStringLiteral("VALOR_TOTAL"))) v->displayFormat = QStringLiteral("#,0.00");
    };
    DS_NFSe = ui.source("DS_NFSe", Q_NFSe);
    platform::Area aba = corpo.page(PageControl, "TabSheetNFSe", "NFSe", platform::Arrange::Column);
    TabSheetNFSe = aba.widget();
    DBTVNFSe = aba.grid("DBTVNFSe", DS_NFSe, {
        {.fieldName = "SEL", .title = " ", .width = 24, .check = true},
        {"MODELO", "Mod", 35, {}, true},
        {"ESPECIE", "Esp", 45, {}, true},
        {"SERIE", "Série", 40, {}, true},
        {"NUMERO_DOCUMENTO", "Documento", 75, {}, true},
        {"SITUACAO_NOTA", "Situação", 95, {}, true},
        {"MODO", "Modo", 60, {}, true},
        {"CODIGO_ENTIDADE_DEST", "Destinatário", 80, {}, true},
        {"NOME_DEST", "Razão Social", 180, {}, true},
        {"DATA_EMISSAO", "Emissão", 145, {}, true},
        {"VALOR_TOTAL", "Valor Total", 85, {}, true},
        {"CRIACAO", "Usuário Criação", 170, {}, true},
        {"CHAVE_ACESSO", "Chave de Acesso", 200, {}, true},
        {"ID_NOTA_FISCAL", "ID", 0, {}, true, false},
    }, grow(), platform::GridMode::Editable);
}

// Reads the ids stored under chave, opens the list with them, loads the parameters of the active
// company and runs the window. The caller must have filled the key beforehand: an empty key gives
// no ids, hence an empty list, a warning and no window.
void TF_eDoc::gerenciarNFSe(int chave)
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    mostraSoAba(TabSheetNFSe);
    b_ExportarPlanilha->hide();
    btnComprovantes->hide();
    // The handed ids are kept: later hand-overs clear and rewrite the key (key 10 also carries
    // a title for the boleto steps), which must not empty the list.
    QVariantList ids;
    const platform::Result r = banco.exec(QStringLiteral("SELECT numero FROM tulva.clausula_in WHERE chave = :chave ORDER BY numero"),
                                          {{QStringLiteral("chave"), chave}});
    for (int i = 0; i < r.rowCount(); ++i) ids << r.value(i, 0);
    // The flag covers both the list and the parameters, so handlers that test abrindo_ ignore the
    // events raised while they open.
    abrindo_ = true;
    Q_NFSe->close();
    // The ids travel as one array literal that the query casts to numeric[]. With 501 and 502 in
    // the key, the list keeps asking for those two notes on every reopening, whatever the key
    // holds by then.
    Q_NFSe->bind(QStringLiteral("notas"), platform::arrayLiteral(ids)).open();
    pnlSelecao->hide();
    const bool utilizaNfe = abreParametros(empresaDaAtiva());
    abrindo_ = false;
    if (Q_NFSe->isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
        return;
    }
    ramoEdoc(utilizaNfe, 600);
    platform::Dialogs::exec(*this);
}

// Turns the ticks into selection key 1 and returns Q_NFeSelecionada freshly reopened. With SEL 1,
// 0, 1 on notes 501, 502 and 503, the key receives 501 and 503. The pointer returned is the form's
// own member, not a new query for the caller to delete.
platform::Query* TF_eDoc::selecionarNFSe()
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    // Cleared unconditionally, so that with nothing ticked the key ends up empty instead of
    // keeping an earlier selection.
    frame::LimpaClausulaIn(banco, 1);
    QVariantList ids;
    const platform::Field& sel = Q_NFSe->field(QStringLiteral("SEL"));
    const platform::Field& id = Q_NFSe->field(QStringLiteral("ID_NOTA_FISCAL"));
    for (int linha = 0; linha < Q_NFSe->recordCount(); ++linha) {
        // A null SEL counts as not ticked.
        const QVariant marca = Q_NFSe->valueAt(linha, sel);
        if (!marca.isNull() && marca.toInt() == 1) ids << Q_NFSe->valueAt(linha, id);
    }
    if (!ids.isEmpty()) frame::GravaClausulaInNumeros(banco, 1, ids);
    // Closing first makes the query run again, and the reopening has to come after the key is
    // written.
    Q_NFeSelecionada->close();
    Q_NFeSelecionada->open();
    return Q_NFeSelecionada;
}

// Acts only while the button is enabled. mostraStatusNFSe disables that button, so a second call
// changes nothing until something enables it again.
void TF_eDoc::atualizarStatusServicoNFSe()
{
    if (btnAtualizaStatus->isEnabled()) mostraStatusNFSe();
}

void TF_eDoc::mostraStatusNFSe()
{
    // The server-message panel put away (which enables the buttons), "Atualiza" off until the
    // console enables its buttons again.
    exibirFalhaComunicacao(false, {});
    // The order matters: placed before the call above, this would be undone by it.
    btnAtualizaStatus->setEnabled(false);
    lblAmbiente->setText(QStringLiteral("Produção"));
    comboModo->setCurrentIndex(0);
    comboModo->setEnabled(false);
    GroupBoxMotivoContingencia->hide();
    lblSefaz->setText(QStringLiteral("-"));
    lblScan->setText(QStringLiteral("-"));
    // The labels above are constants and no server is asked, so there is nothing for the timer to
    // refresh.
    TimerAtualizaStatus->stop();
}

} // namespace tulva::fiscal_docs::console
