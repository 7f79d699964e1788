// "Detalhes Pagamento Eletrônico": one field of a barcode type's layout.
#include "payables/banks/TF_Config_Boleto.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "payables/banks/RegrasTipoCodBar.h"
#include "payables/banks/TF_TipoCodBar.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::payables::banks {

// Edits one layout field of a barcode type and guards its column name at two points. Leaving the
// name field gives an early warning in saiCampo, while the beforePost handler set in the
// constructor is the check that stops the save; both use CampoDaModalidade and this message. The
// constructor also hangs the defaults for new rows on the Q_Config_Boleto query of the type
// window, so they apply to inserts made through that query. PesquisaCampo picks the name from the
// shared search window.
const QString kCampoInvalido = u"Nome de Campo Inválido!"_s;

TF_Config_Boleto::TF_Config_Boleto(TF_TipoCodBar* tipo) : TF_DetailGrid2(tipo)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Config_Boleto"_s);
    setWindowTitle(u"Detalhes Pagamento Eletrônico"_s);
    platform::FormBuilder ui(this, tipo->Q_Config_Boleto->database());
    platform::DataSource* fonte = tipo->DS_Config_Boleto;
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    edtOrdem = corpo.edit(u"edtOrdem"_s, {fonte, u"ORDEM"_s}, u"Ordem"_s, at(0, 1));
    edtCampo = corpo.edit(u"edtCampo"_s, {fonte, u"NOME_CAMPO"_s}, u"Campo"_s, at(1, 1));
    psqCampo = corpo.button(u"psqCampo"_s, u"..."_s, at(1, 2), u"Pesquisa Proprietário"_s);
    edtDescricao = corpo.edit(u"edtDescricao"_s, {fonte, u"DESCRICAO"_s}, u"Descrição"_s, at(2, 1, 1, 2));
    edtPosicao = corpo.edit(u"edtPosicao"_s, {fonte, u"POSICAO"_s}, u"Posição"_s, at(3, 1));
    edtTamanho = corpo.edit(u"edtTamanho"_s, {fonte, u"TAMANHO"_s}, u"Tamanho"_s, at(4, 1));
    rgTipo = corpo.radioGroup(u"rgTipo"_s, {fonte, u"TIPO"_s}, u" Tipo "_s, {u"Código Barra"_s, u"Linha Digitável"_s},
                              at(5, 1, 1, 2));
    // Labels and stored values pair up by position: 0 is the barcode and 1 the digitable line. The
    // insert default below relies on this 0.
    rgTipo->setItems({u"Código Barra"_s, u"Linha Digitável"_s}, {u"0"_s, u"1"_s});
    corpo.stretchColumn(1);
    ui.on(psqCampo, [this] { PesquisaCampo(); });
    edtCampo->onExit = [this](QWidget&) { saiCampo(); };
    edtCampo->installEventFilter(this);

    // A new field of the type: a barcode field after the type's last one; switching it to the
    // digitable line keeps that order.
    platform::Query& campos = *tipo->Q_Config_Boleto;
    // The lambda captures the type window, not this form, and reads the type's id from its current
    // row. That row must therefore already carry its ID_TIPO_CODBAR when a field is inserted.
    campos.afterInsert = [tipo](platform::Dataset& c) {
        platform::Connection& banco = tipo->Q_Config_Boleto->database()->connection();
        const QVariant idTipo = tipo->MainTable->field(u"ID_TIPO_CODBAR"_s).value();
        c.field(u"SEQUENCIAL_CONFIG_BOLETO"_s).setValue(frame::ProximoSequencial(banco, u"TULVA_FIN.SQ_CONFIG_BOLETO"_s));
        c.field(u"ID_TIPO_CODBAR"_s).setValue(idTipo);
        c.field(u"TIPO"_s).setValue(0);
        c.field(u"ORDEM"_s).setValue(ProximaOrdemConfig(banco, idTipo));
    };
    campos.beforePost = [](platform::Dataset& c) {
        // The cast holds because this handler is attached to Q_Config_Boleto, which is a Query.
        platform::Connection& banco = static_cast<platform::Query&>(c).database()->connection();
        if (!CampoDaModalidade(banco, c.field(u"NOME_CAMPO"_s).asString())) {
            platform::Messages::erro(kCampoInvalido);
            // The exception leaves beforePost, so the row is not posted and the user can correct
            // the name.
            throw platform::Abort();
        }
    };
    FirstTabField = edtCampo;
    resize(460, 300);
}

void TF_Config_Boleto::FormShow() { edtCampo->setFocus(); }

bool TF_Config_Boleto::eventFilter(QObject* watched, QEvent* event)
{
    // F3 counts only in the name field; other keys and other watched objects go on to the base
    // class.
    if (watched == edtCampo && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        psqCampo->click();
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Config_Boleto::saiCampo()
{
    platform::Query& c = *MainTable;
    const QString nome = c.field(u"NOME_CAMPO"_s).asString();
    // An empty name is passed over without a message here, so the user can leave the field before
    // filling it; beforePost still tests it on saving.
    if (nome.isEmpty()) return;
    if (!CampoDaModalidade(c.database()->connection(), nome)) {
        platform::Messages::erro(kCampoInvalido);
        // Only a message: no exception is thrown and the focus is not pulled back, so the other
        // fields can still be filled in.
        return;
    }
    // The name serves as a first description, only on a new row whose description is empty. Typing
    // ABC there gives the description ABC, while a text already entered or a stored row is left
    // alone.
    if (c.state() == platform::DatasetState::Insert && c.field(u"DESCRICAO"_s).asString().isEmpty())
        c.field(u"DESCRICAO"_s).setValue(nome);
}

void TF_Config_Boleto::PesquisaCampo()
{
    edtCampo->setFocus();
    frame::TF_PesquisaGlobal& p = *frame::F_PesquisaGlobal;
    p.Query->close();
    // The search window is shared between callers, so its query is closed and its old parameters
    // dropped before the new SQL goes in.
    p.Query->clearParams();
    p.Query->setSql(kSqlCamposModalidade);
    p.ResultField = 1;
    p.WordSearch = false;
    QVariant nome;
    p.Open(nome);
    // A null name means nothing was picked, and the row keeps both its value and its state.
    if (nome.isNull()) return;
    platform::Query& c = *MainTable;
    if (c.state() == platform::DatasetState::Browse) c.edit();
    c.field(u"NOME_CAMPO"_s).setValue(nome);
    // Shows the new value in the edit. The name is not checked here; that happens when the focus
    // leaves the field, and again on saving.
    edtCampo->reload();
}

} // namespace tulva::payables::banks
