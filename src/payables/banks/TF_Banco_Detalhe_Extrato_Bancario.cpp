// "Banco Extrato Bancário": a bank's statement text and its credit and debit histories.
#include "payables/banks/TF_Banco_Detalhe_Extrato_Bancario.h"

#include "frame/TF_PesquisaGlobal.h"
#include "payables/banks/RegrasBanco.h"
#include "payables/banks/TF_Banco_Detalhe.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QPushButton>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace tulva::payables::banks {

namespace {

// Keeps a history code and its description in step on the bank window's statement row, once for
// the credit side and once for the debit side. The side travels as 'C' or 'D' from the button or
// field to PesquisaHistorico and saiHistorico, and lado turns it into the two columns to touch. A
// typed code and a picked one both end in saiHistorico, the one place that checks the code and
// writes the description. The row is reached through MainTable, which must be set before a field
// is left or a lookup opened.
struct Lado {
    QString codigo, descricao;
};
// Only 'C' selects the credit pair; another character falls to the debit pair, so 'D' gives
// CODIGO_HISTORICO_BANCARIO_DEB with DESC_HIST_DEB.
Lado lado(QChar tipo)
{
    return tipo == u'C' ? Lado{u"CODIGO_HISTORICO_BANCARIO"_s, u"DESC_HIST_CRE"_s}
                        : Lado{u"CODIGO_HISTORICO_BANCARIO_DEB"_s, u"DESC_HIST_DEB"_s};
}

} // namespace

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TF_Banco_Detalhe* detalhe)
    : TF_DetailGrid2(detalhe), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Banco_Detalhe_Extrato_Bancario"_s);
    setWindowTitle(u"Banco Extrato Bancário"_s);
    platform::FormBuilder ui(this, detalhe->Q_HistConcBanco->database());
    platform::DataSource* fonte = detalhe->DS_HistConcBanco;
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    rgFormaBusca = corpo.radioGroup(u"rgFormaBusca"_s, {fonte, u"FORMA_BUSCA_HIST_BANCARIO"_s}, u"Forma Busca"_s,
                                    {u"Texto Exato"_s, u"Texto Iniciado Por"_s}, at(0, 1, 1, 3));
    // The second list holds the value the column stores for each label, so picking "Texto Iniciado
    // Por" stores 1. Both lists must keep the same order.
    rgFormaBusca->setItems({u"Texto Exato"_s, u"Texto Iniciado Por"_s}, {u"0"_s, u"1"_s});
    edtDescricao = corpo.edit(u"edtDescricao"_s, {fonte, u"HISTORICO_CORRESPONDENTE"_s}, u"Descrição"_s, at(1, 1, 1, 3));
    CaixaDoTexto(edtDescricao, true);
    edtHistoricoCredito = corpo.edit(u"edtHistoricoCredito"_s, {fonte, u"CODIGO_HISTORICO_BANCARIO"_s},
                                     u"Histórico Bancário Crédito"_s, at(2, 1));
    psqHistoricoCredito = corpo.button(u"psqHistoricoCredito"_s, u"..."_s, at(2, 2));
    lblHistoricoCredito = corpo.make<platform::DBText>(u"lblHistoricoCredito"_s, {}, at(2, 3));
    // The label is bound to the description column that saiHistorico fills, so it shows the name
    // of the code last accepted, not the text being typed.
    lblHistoricoCredito->setDataSource(fonte);
    lblHistoricoCredito->setDataField(u"DESC_HIST_CRE"_s);
    edtHistoricoDebito = corpo.edit(u"edtHistoricoDebito"_s, {fonte, u"CODIGO_HISTORICO_BANCARIO_DEB"_s},
                                    u"Histórico Bancário Débito"_s, at(3, 1));
    psqHistoricoDebito = corpo.button(u"psqHistoricoDebito"_s, u"..."_s, at(3, 2));
    lblHistoricoDebito = corpo.make<platform::DBText>(u"lblHistoricoDebito"_s, {}, at(3, 3));
    lblHistoricoDebito->setDataSource(fonte);
    lblHistoricoDebito->setDataField(u"DESC_HIST_DEB"_s);
    chkAtualizaExtrato = corpo.checkBox(u"chkAtualizaExtrato"_s, {fonte, u"ATUALIZA_EXTRATO"_s}, u"Atualiza Extrato"_s,
                                        at(4, 1));
    chkAtualizaExtrato->valueChecked = 1;
    chkAtualizaExtrato->valueUnchecked = 0;
    corpo.stretchColumn(3);
    ui.on(psqHistoricoCredito, [this] { PesquisaHistorico(u'C'); });
    ui.on(psqHistoricoDebito, [this] { PesquisaHistorico(u'D'); });
    // Leaving the field runs the check, and the lambda fixes the side. A refusal leaves through
    // platform::Abort, so whatever calls onExit must let that exception pass.
    edtHistoricoCredito->onExit = [this](QWidget&) { saiHistorico(u'C'); };
    edtHistoricoDebito->onExit = [this](QWidget&) { saiHistorico(u'D'); };
    edtHistoricoCredito->installEventFilter(this);
    edtHistoricoDebito->installEventFilter(this);
    FirstTabField = edtDescricao;
    resize(620, 240);
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow() { edtDescricao->setFocus(); }

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick()
{
    // The base handler runs first, so the focus set here is the last one applied.
    TF_DetailGrid2::B_NovoClick();
    edtDescricao->setFocus();
}

bool TF_Banco_Detalhe_Extrato_Bancario::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // F3 goes through the button's click(), so the key and the mouse share one path. Returning
        // true stops the edit from also handling the key.
        if (watched == edtHistoricoCredito) psqHistoricoCredito->click();
        else if (watched == edtHistoricoDebito) psqHistoricoDebito->click();
        else return TF_DetailGrid2::eventFilter(watched, event);
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Banco_Detalhe_Extrato_Bancario::PesquisaHistorico(QChar tipo)
{
    platform::DBEdit* campo = tipo == u'C' ? edtHistoricoCredito : edtHistoricoDebito;
    campo->setFocus();
    // The kind is filtered through the movement species, so only histories of the asked side are
    // offered. The final 2 picks the second selected column, the code, as the result.
    const QVariant codigo = frame::PesquisaPalavra(uR"(
SELECT h.descricao AS "Descrição", h.codigo_historico AS "Código"
  FROM tulva_fin.historico_bancario h
  JOIN tulva_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento
 WHERE e.tipo = :tipo
   AND upper(h.descricao) LIKE :wordsearch
 ORDER BY h.descricao)"_s,
                                                   {{u"tipo"_s, QString(tipo)}}, 2);
    // Nothing chosen: leave before edit(), so a cancelled lookup does not put the row into
    // editing.
    if (codigo.isNull()) return;
    platform::Query& q = *MainTable;
    // A row that is only being browsed must enter editing before its field is written; one being
    // inserted or edited is left in its state.
    if (q.state() == platform::DatasetState::Browse) q.edit();
    q.field(lado(tipo).codigo).setValue(codigo);
    campo->reload();
    // Runs the same check as leaving the field, which also fills in the description. If it
    // refuses, the code written above stays in the row.
    saiHistorico(tipo);
}

void TF_Banco_Detalhe_Extrato_Bancario::saiHistorico(QChar tipo)
{
    platform::Query& q = *MainTable;
    const Lado l = lado(tipo);
    const QVariant codigo = q.field(l.codigo).value();
    // An empty code is allowed and takes its description with it. The description is cleared only
    // when it holds something, so passing through an empty field writes nothing to the row.
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) {
        if (!q.field(l.descricao).isNull()) q.field(l.descricao).clear();
        return;
    }
    QString descricao;
    // An empty answer means the code was accepted, and descricao then carries its name; otherwise
    // the answer is the message to show.
    const QString recusa = ChecaHistoricoBancario(q.database()->connection(), codigo, tipo, descricao);
    if (!recusa.isEmpty()) {
        platform::Messages::padrao(recusa, QMessageBox::Information);
        (tipo == u'C' ? edtHistoricoCredito : edtHistoricoDebito)->setFocus();
        // Abort ends the handling here, after the user has been told, so the description column is
        // not overwritten for a refused code.
        throw platform::Abort();
    }
    q.field(l.descricao).setValue(descricao);
}

} // namespace tulva::payables::banks
