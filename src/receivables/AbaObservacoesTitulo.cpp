// The title detail's "Observações" tab: the title's observation lines.
#include "receivables/AbaObservacoesTitulo.h"

#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include <QPushButton>

namespace tulva::receivables {

namespace {

using platform::DatasetState;

bool vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }

} // namespace

AbaObservacoesTitulo::AbaObservacoesTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe, const platform::Area& pagina)
    : QObject(&detalhe), detalhe_(detalhe)
{
    platform::FormBuilder ui(&detalhe, detalhe.Q_Titulo_Receber->database());
    Q_Observacao = ui.query(QStringLiteral("Q_Observacao"), QStringLiteral(R"(
        SELECT /*PRG# 4050*/ o.id_titulo_receber_observacao, o.sequencial_titulo_receber, o.observacao1 AS dia,
               o.observacao2 AS n_nota, o.observacao3 AS serie, o.observacao4 AS valor
          FROM tulva_fin.titulo_receber_observacao o
         WHERE o.sequencial_titulo_receber = :sequencial
         ORDER BY o.id_titulo_receber_observacao)"));
    Q_Observacao->setCachedUpdates(true);
    Upd_Observacao = new platform::UpdateSql(Q_Observacao);
    Upd_Observacao->setObjectName(QStringLiteral("Upd_Observacao"));
    Upd_Observacao->insertSql = QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber,
                                                         observacao1, observacao2, observacao3, observacao4)
        VALUES (:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :DIA, :N_NOTA, :SERIE, :VALOR))");
    Upd_Observacao->modifySql = QStringLiteral(R"(
        UPDATE tulva_fin.titulo_receber_observacao
           SET sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER, observacao1 = :DIA, observacao2 = :N_NOTA,
               observacao3 = :SERIE, observacao4 = :VALOR
         WHERE id_titulo_receber_observacao = :OLD_ID_TITULO_RECEBER_OBSERVACAO)");
    Upd_Observacao->deleteSql = QStringLiteral(R"(
        DELETE FROM tulva_fin.titulo_receber_observacao WHERE id_titulo_receber_observacao = :OLD_ID_TITULO_RECEBER_OBSERVACAO)");
    Q_Observacao->setUpdateObject(Upd_Observacao);
    DS_Observacao = ui.source(QStringLiteral("DS_Observacao"), Q_Observacao);

    platform::Area aba = pagina;
    grdObservacao = aba.grid(QStringLiteral("grdObservacao"), DS_Observacao,
                             {{"DIA", "Dia", 0, Qt::AlignCenter}, {"N_NOTA", "Nota Nº"}, {"SERIE", "Série"}, {"VALOR", "Valor"}},
                             platform::grow(), platform::GridMode::Editable);
    grdObservacao->onTitleClick = [](platform::DBGrid& g, int coluna) { frame::OrdenaPorColuna(g, coluna); };
    platform::Area botoes = aba.panel(QStringLiteral("pnlObservacaoBotoes"), platform::Arrange::Row);
    B_Adiciona = botoes.button(QStringLiteral("B_AdicionaObservacao"), QStringLiteral("Adiciona"));
    B_Modifica = botoes.button(QStringLiteral("B_ModificaObservacao"), QStringLiteral("Modifica"));
    B_Exclui = botoes.button(QStringLiteral("B_ExcluiObservacao"), QStringLiteral("Exclui"));
    botoes.stretch();

    Q_Observacao->afterOpen = [this](platform::Dataset&) {
        Q_Observacao->field(QStringLiteral("VALOR")).displayFormat = QStringLiteral("##,###,##0.00");
    };
    Q_Observacao->onNewRecord = [this](platform::Dataset&) {
        platform::Connection& banco = Q_Observacao->database()->connection();
        Q_Observacao->field(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"))
            .setValue(frame::ProximoSequencial(banco, QStringLiteral("TULVA_FIN.SQ_TITULO_RECEBER_OBSERVACAO")));
        Q_Observacao->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(detalhe_.Q_Titulo_Receber->field(QStringLiteral("CHAVE")).value());
    };
    // Only complete lines reach the database.
    Q_Observacao->afterPost = [this](platform::Dataset&) {
        if (vazio(Q_Observacao->field(QStringLiteral("DIA")).value()) || vazio(Q_Observacao->field(QStringLiteral("VALOR")).value()))
            Q_Observacao->remove();
    };
    ui.on(B_Adiciona, [this] { B_AdicionaClick(); });
    ui.on(B_Modifica, [this] { B_ModificaClick(); });
    ui.on(B_Exclui, [this] { B_ExcluiClick(); });
}

void AbaObservacoesTitulo::Abre()
{
    Q_Observacao->close();
    Q_Observacao->bind(QStringLiteral("sequencial"), detalhe_.Q_Titulo_Receber->field(QStringLiteral("CHAVE")).value());
    Q_Observacao->open();
}

void AbaObservacoesTitulo::B_AdicionaClick()
{
    platform::Query& titulo = *detalhe_.Q_Titulo_Receber;
    if (titulo.state() == DatasetState::Insert) {
        detalhe_.Grava();
        titulo.edit();
    }
    Q_Observacao->insert();
    if (grdObservacao->isVisible()) grdObservacao->setFocus();
}

void AbaObservacoesTitulo::B_ModificaClick()
{
    Q_Observacao->edit();
    if (grdObservacao->isVisible()) grdObservacao->setFocus();
}

void AbaObservacoesTitulo::B_ExcluiClick()
{
    if (!Q_Observacao->active() || Q_Observacao->isEmpty()) return;
    Q_Observacao->remove();
    grava();
}

void AbaObservacoesTitulo::grava()
{
    platform::Transaction transacao(Q_Observacao->database()->connection());
    Q_Observacao->applyUpdates();
    transacao.commit();
    Q_Observacao->commitUpdates();
}

void AbaObservacoesTitulo::GravaObservacoes()
{
    if (!Q_Observacao->active()) return;
    // The grid's cell edits put the row in edit: a row in browse has nothing to post, and an
    // empty list gets no blank row (nor a key taken for it) at every save.
    if (Q_Observacao->state() == DatasetState::Edit || Q_Observacao->state() == DatasetState::Insert) Q_Observacao->post();
    grava();
}

} // namespace tulva::receivables
