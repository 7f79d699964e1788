// "Leitor": a serial reader's port settings.
#include "frame/TF_Configura_Leitor.h"

#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"

#include <QComboBox>
#include <QLineEdit>

namespace tulva::frame {

namespace {

// Fills a dialog from a ConfiguracaoSerial and builds a new one from what the user picked. Each
// combo item carries its setting as item data, which escolhe searches to select the current value
// and configuracao reads back. Edita ties the two together around the modal run, so the caller's
// settings change only after a confirmation.
void escolhe(QComboBox* c, int valor)
{
    const int i = c->findData(valor);
    // findData gives -1 for a value the list lacks, and the combo then keeps the item it had: a
    // rate of 57600 leaves the first entry, 2400, selected.
    if (i >= 0) c->setCurrentIndex(i);
}

} // namespace

TF_Configura_Leitor::TF_Configura_Leitor(QWidget* parent, const ConfiguracaoSerial& atual) : TFilter(parent)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Configura_Leitor"));
    setWindowTitle(QStringLiteral("Leitor"));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    Edit_Porta = corpo.lineEdit(QStringLiteral("Edit_Porta"), QStringLiteral("Porta"), at(0, 1));
    cbVelocidade = corpo.combo(QStringLiteral("cbVelocidade"), QStringLiteral("Bits por segundo"), at(1, 1));
    for (int v : {2400, 4800, 9600, 14400, 19200, 38400}) cbVelocidade->addItem(QString::number(v), v);
    cbDados = corpo.combo(QStringLiteral("cbDados"), QStringLiteral("Bits de dados"), at(2, 1));
    for (int v : {5, 6, 7, 8}) cbDados->addItem(QString::number(v), v);
    cbParada = corpo.combo(QStringLiteral("cbParada"), QStringLiteral("Bits de parada"), at(3, 1));
    cbParada->addItem(QStringLiteral("1"), int(QSerialPort::OneStop));
    // The data must be the enum value, not the position or the text: OneAndHalfStop is 3 and
    // TwoStop is 2, although they stand second and third here.
    cbParada->addItem(QStringLiteral("1,5"), int(QSerialPort::OneAndHalfStop));
    cbParada->addItem(QStringLiteral("2"), int(QSerialPort::TwoStop));
    cbParidade = corpo.combo(QStringLiteral("cbParidade"), QStringLiteral("Paridade"), at(4, 1));
    cbParidade->addItem(QStringLiteral("Nenhum"), int(QSerialPort::NoParity));
    cbParidade->addItem(QStringLiteral("Par"), int(QSerialPort::EvenParity));
    cbParidade->addItem(QStringLiteral("Ímpar"), int(QSerialPort::OddParity));
    cbParidade->addItem(QStringLiteral("Marca"), int(QSerialPort::MarkParity));
    cbParidade->addItem(QStringLiteral("Espaço"), int(QSerialPort::SpaceParity));
    cbFluxo = corpo.combo(QStringLiteral("cbFluxo"), QStringLiteral("Controle de fluxo"), at(5, 1));
    cbFluxo->addItem(QStringLiteral("Nenhum"), int(QSerialPort::NoFlowControl));
    cbFluxo->addItem(QStringLiteral("Hardware"), int(QSerialPort::HardwareControl));
    cbFluxo->addItem(QStringLiteral("Software"), int(QSerialPort::SoftwareControl));
    // Selecting comes last because findData finds only items already added.
    Edit_Porta->setText(atual.porta);
    escolhe(cbVelocidade, atual.velocidade);
    escolhe(cbDados, int(atual.dados));
    escolhe(cbParada, int(atual.parada));
    escolhe(cbParidade, int(atual.paridade));
    escolhe(cbFluxo, int(atual.fluxo));
}

ConfiguracaoSerial TF_Configura_Leitor::configuracao() const
{
    ConfiguracaoSerial c;
    // Blanks around the typed name are dropped, so " COM3 " becomes "COM3"; a blank entry becomes
    // an empty string.
    c.porta = Edit_Porta->text().trimmed();
    c.velocidade = cbVelocidade->currentData().toInt();
    // The cast back is valid because the items hold only the numbers of existing enum values, such
    // as 8 for Data8.
    c.dados = QSerialPort::DataBits(cbDados->currentData().toInt());
    c.parada = QSerialPort::StopBits(cbParada->currentData().toInt());
    c.paridade = QSerialPort::Parity(cbParidade->currentData().toInt());
    c.fluxo = QSerialPort::FlowControl(cbFluxo->currentData().toInt());
    return c;
}

bool TF_Configura_Leitor::Edita(QWidget* parent, ConfiguracaoSerial& c)
{
    TF_Configura_Leitor dialogo(parent, c);
    // The dialog works on its own controls, so leaving here keeps c exactly as the caller passed
    // it.
    if (platform::Dialogs::exec(dialogo) != QDialog::Accepted) return false;
    c = dialogo.configuracao();
    return true;
}

} // namespace tulva::frame
