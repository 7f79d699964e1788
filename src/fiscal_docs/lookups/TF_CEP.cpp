// The postal-code window: the lookup and the search by address.
#include "fiscal_docs/lookups/TF_CEP.h"

#include "fiscal_docs/lookups/CadastroSefaz.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

namespace tulva::fiscal_docs::lookups {

// Builds the address search window and turns the row the user picks into a postal-code lookup.
// Localizar sends the filter fields to the service and refills the in-memory table Q_Cep, which
// the grid shows through DS_Cep. Pesquisa runs the window modally and hands the code of the
// table's current row to Consulta. That current row is the only link between the grid and the
// result, so whatever moves it changes the code that is looked up.
TF_CEP::TF_CEP(platform::Connection& banco, ConfiguracaoCep configuracao, QWidget* parent)
    : frame::TF_Global_Form(parent), pesquisa_(banco, std::move(configuracao))
{
    setObjectName(QStringLiteral("F_CEP"));
    setWindowTitle(QStringLiteral("Pesquisa CEP"));
    Q_Cep = new platform::MemDataset(this);
    Q_Cep->setObjectName(QStringLiteral("Q_Cep"));
    Q_Cep->addField(QStringLiteral("Cep"), platform::FieldType::String, 20);
    Q_Cep->addField(QStringLiteral("Endereco"), platform::FieldType::String, 100);
    Q_Cep->addField(QStringLiteral("Bairro"), platform::FieldType::String, 100);
    Q_Cep->addField(QStringLiteral("Municipio"), platform::FieldType::String, 100);
    Q_Cep->addField(QStringLiteral("Uf"), platform::FieldType::String, 20);
    Q_Cep->open();

    platform::FormBuilder ui(this);
    DS_Cep = ui.source(QStringLiteral("DS_Cep"), Q_Cep);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    platform::Area filtro = corpo.nested(platform::Arrange::GridCaptionsAbove);
    edtEndereco = filtro.lineEdit(QStringLiteral("edtEndereco"), QStringLiteral("Endereço"), platform::at(1, 0));
    edtBairro = filtro.lineEdit(QStringLiteral("edtBairro"), QStringLiteral("Bairro"), platform::at(1, 1));
    edtMunicipio = filtro.lineEdit(QStringLiteral("edtMunicipio"), QStringLiteral("Município"), platform::at(3, 0));
    edtUF = filtro.lineEdit(QStringLiteral("edtUF"), QStringLiteral("UF"), platform::at(3, 1));
    edtLimite = filtro.make<QSpinBox>(QStringLiteral("edtLimite"), QStringLiteral("Limitar ao máximo"), platform::at(5, 0));
    // The range keeps the limit sent to the service between 1 and 9999, so zero or a negative
    // number cannot be requested.
    edtLimite->setRange(1, 9999);
    edtLimite->setValue(30);
    B_Localizar = filtro.button(QStringLiteral("B_Localizar"), QStringLiteral("&Localizar"), platform::at(5, 1));
    for (QLineEdit* e : {edtEndereco, edtBairro, edtMunicipio, edtUF})
        ui.on(e, &QLineEdit::textEdited, [e](const QString& texto) {
            // setText moves the cursor to the end, so its position is saved and put back; without
            // that, typing in the middle of a word would jump. textEdited fires for user edits
            // only, so the setText does not call this handler again.
            const int posicao = e->cursorPosition();
            e->setText(texto.toUpper());
            e->setCursorPosition(posicao);
        });
    DBGrid1 = corpo.grid(QStringLiteral("DBGrid1"), DS_Cep,
                         {{QStringLiteral("Cep"), QStringLiteral("CEP"), 80},
                          {QStringLiteral("Endereco"), QStringLiteral("Endereco"), 220},
                          {QStringLiteral("Bairro"), QStringLiteral("Bairro"), 120},
                          {QStringLiteral("Municipio"), QStringLiteral("Municipio"), 120},
                          {QStringLiteral("Uf"), QStringLiteral("UF"), 40}},
                         platform::grow(1));
    platform::Area botoes = corpo.nested(platform::Arrange::Row);
    botoes.stretch();
    B_OK = botoes.button(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = botoes.button(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Cancela->setShortcut(Qt::Key_Escape);
    QMenu* menu = ui.menu(QStringLiteral("PopupMenu1"));
    ui.item(menu, QStringLiteral("Localizar1"), QStringLiteral("Localizar"), QKeySequence(Qt::Key_F3), B_Localizar);
    ui.on(B_Localizar, [this] { LocalizarClick(); });
    ui.on(B_OK, [this] { accept(); });
    ui.on(B_Cancela, [this] { reject(); });
    // A double click closes the window just as OK does; the clicked row is by then the current
    // one, which Pesquisa reads.
    ui.on(DBGrid1, &QAbstractItemView::doubleClicked, [this] { accept(); });
    resize(640, 420);
}

// Replaces the whole list with the answers to the current filter, at most one table row for each
// entry returned.
void TF_CEP::LocalizarClick()
{
    // The call first: a failure leaves the list as it was.
    const QList<CepStruct> lista = pesquisa_.servico().ConsultaEndereco(edtEndereco->text(), edtBairro->text(), edtMunicipio->text(),
                                                                       edtUF->text(), edtLimite->value());
    Q_Cep->emptyTable();
    for (const CepStruct& e : lista) {
        Q_Cep->append();
        // The code is stored with its hyphen, and this same text is what Pesquisa later passes to
        // Consulta.
        Q_Cep->field(QStringLiteral("Cep")).setValue(InsereHifenCep(e.cep));
        Q_Cep->field(QStringLiteral("Endereco")).setValue(e.endereco);
        Q_Cep->field(QStringLiteral("Bairro")).setValue(e.bairro);
        Q_Cep->field(QStringLiteral("Municipio")).setValue(e.nome_munic);
        Q_Cep->field(QStringLiteral("Uf")).setValue(e.uf);
        Q_Cep->post();
    }
    // After the appends the last row is current. Going back to the first makes OK without a
    // selection take the top answer.
    Q_Cep->first();
    DBGrid1->setFocus();
}

// The filter and the list are not cleared between calls, so a second search on the same window
// opens with the earlier answers still there to pick.
int TF_CEP::Pesquisa()
{
    // OK over an empty list counts as leaving: without this test the field read below would have
    // no row to take a code from.
    if (platform::Dialogs::exec(*this) != QDialog::Accepted || Q_Cep->isEmpty()) return -2;
    return Consulta(Q_Cep->field(QStringLiteral("Cep")).asString());
}

} // namespace tulva::fiscal_docs::lookups
