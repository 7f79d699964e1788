// The manual key of an NFS-e, written into the emission server's table through ODBC.
#include "fiscal_docs/nfse/TF_eDocSetaChaveNFSe.h"

#include "fiscal_docs/nfse/LeiturasNFSe.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Odbc.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace tulva::fiscal_docs::nfse {

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(QWidget* parent) : frame::TFilter(parent)
{
    setObjectName(QStringLiteral("F_eDocSetaChaveNFSe"));
    setWindowTitle(QStringLiteral("Informe Chave NFSe"));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Form);
    edNFSe = corpo.lineEdit(QStringLiteral("edNFSe"), QStringLiteral("NFSe"));
    // Read-only because this number selects the rows B_OKClick updates; the user supplies just the
    // key.
    edNFSe->setReadOnly(true);
    edChave = corpo.lineEdit(QStringLiteral("edChave"), QStringLiteral("Informe Chave Consultada na Prefeitura"));
    edChave->setMinimumWidth(220);
    lblExplicacao = corpo.label(QStringLiteral("lblExplicacao"),
                                QStringLiteral("É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por "
                                               "algum motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras "
                                               "separadas por um hifen, por exemplo: ABCD-XYZW"));
    lblExplicacao->setWordWrap(true);
    lblExplicacao->setStyleSheet(QStringLiteral("color: red"));
    // The key in upper case as it is typed.
    ui.on(edChave, &QLineEdit::textEdited, [this](const QString& texto) {
        // setText moves the cursor to the end, so its position is saved first and put back, which
        // lets the user correct a letter in the middle of the key. setText does not emit
        // textEdited, so this handler does not call itself.
        const int cursor = edChave->cursorPosition();
        edChave->setText(texto.toUpper());
        edChave->setCursorPosition(cursor);
    });
    resize(460, 200);
}

void TF_eDocSetaChaveNFSe::B_OKClick()
{
    // Upper-cased again because text set by code does not pass through the typing handler.
    const QString chave = edChave->text().toUpper();
    const QString rps = edNFSe->text().trimmed();
    // Checked before the data source is opened, so a refused key costs no connection.
    if (!ChaveNFSeAceita(chave, rps)) {
        platform::Messages::advertencia(QStringLiteral("Informe a chave!"));
        return;
    }
    // The day is read once, so the protocol and dtautorizacao agree even when midnight passes in
    // between.
    const QDate hoje = QDate::currentDate();
    // The values below bind in the order of the question marks. The RPS number goes in twice, as
    // the nnota written and as the nrps searched. Rows updated leave 'REJEITADA', so running it
    // again for the same RPS does not touch them.
    auto banco = platform::OdbcConnection::open(Database1);
    // The table is the server's, its name in double quotes so its mixed case survives.
    banco->execute(QStringLiteral(R"(UPDATE "TspdNFSe"
                                        SET nprotocolo = ?, dtautorizacao = CAST(? AS date), nnota = ?, codverificacao = ?,
                                            situacao = 'ENVIADA'
                                      WHERE nrps = ? AND situacao = 'REJEITADA')"),
                   {ProtocoloChaveNFSe(chave, hoje), hoje.toString(Qt::ISODate), rps, QString(), rps});
    platform::Messages::informacao(QStringLiteral("Ok, chave aplicada!"));
    accept();
}

} // namespace tulva::fiscal_docs::nfse
