#pragma once

// The cheque reader of the cheque settlement: a device on a serial port that sends the magnetic
// line of a cheque as one packet between STX "<" and ":" ETX, or a reader that types the same
// line into the barcode field. The line's reading and the workstation's settings are plain
// functions; LeitorCheque owns the port and hands over each packet.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QVariant>

namespace tulva::receivables::liquidacao {

// A cheque's line read: bank, agency, cheque number, the last six digits of the account, and
// the whole cleaned line (the cheque's CODIGO_BARRA).
struct LeituraCheque {
    QString banco, agencia, cheque, conta, codigoBarra;
};

// The line cleaned of "!", ":", "<", ">", "?", "Ç" and "ç", then read by its 1-based positions:
// bank 1-3, agency 4-7, cheque 12-17, account 24-29. Only the length of 30 is ever checked, by
// the barcode field: the line's CMC-7 check digits are not verified.
LeituraCheque LeLinhaCheque(const QString& linha);

// A row of TULVA_PCP.PARAMETRO_BALANCA: the workstation's reader.
struct ParametroLeitor {
    QString tipo;          // TIPO_LEITOR: "S" serial, "L" typed into the barcode field
    QString porta;         // PORTA_LEITOR, "COM2" or a device path
    QVariant bitsSegundos; // BITS_SEGUNDOS_LEITOR
    QVariant bitsDados;    // BITS_DADOS_LEITOR
    QVariant bitsParada;   // BITS_PARADA_LEITOR: 1, 1.5 or 2
    QString paridade;      // PARIDADE_LEITOR: "Nenhum", "Par", "Ímpar", "Marca", other: space
    QString controleFluxo; // CONTROLE_FLUXO_LEITOR: "Nenhum", "Hardware", "Software"
};

// The port's settings; the defaults are the reader's design ones.
struct ConfiguracaoSerial {
    QString porta = QStringLiteral("COM2");
    qint32 velocidade = 2400;
    QSerialPort::DataBits dados = QSerialPort::Data7;
    QSerialPort::StopBits parada = QSerialPort::OneStop;
    QSerialPort::Parity paridade = QSerialPort::NoParity;
    QSerialPort::FlowControl fluxo = QSerialPort::NoFlowControl;
    bool operator==(const ConfiguracaoSerial&) const = default;
};

// The parameters over the current settings: a rate or data size not listed, or an unknown flow
// control, keeps the current one; stop bits other than 1 and 1.5 are two; an unknown parity is
// space parity.
ConfiguracaoSerial ConfiguraSerial(const ParametroLeitor& p, ConfiguracaoSerial atual = {});

// The device of a stored port name: "COMn" is /dev/ttyS(n-1); any other name is a device path.
QString DispositivoPorta(const QString& porta);

// The most a packet's text may hold: a cheque's line is 30 digits and a few markers, far below it.
inline constexpr qsizetype kTamanhoMaximoPacote = 256;

// Takes the texts of the whole packets (between STX "<" and ":" ETX) out of the bytes received
// so far, in order, and leaves in buffer only what may still become a packet: bytes before a
// start are dropped, and a start whose text passes kTamanhoMaximoPacote without its stop is
// dropped up to the next STX, where reading starts again (a reader that lost the end of a
// packet, or noise on the line, never makes the buffer grow beyond one packet).
QList<QByteArray> ExtraiPacotes(QByteArray& buffer);

// The serial reader: opens the port with its settings and emits pacote with the text between the
// start marker (STX "<") and the stop marker (":" ETX) of each packet (ExtraiPacotes); bytes
// outside a packet are dropped, a packet may arrive in pieces.
class LeitorCheque : public QObject {
    Q_OBJECT
public:
    explicit LeitorCheque(QObject* parent = nullptr);

    // Closes the port when open, applies the settings and opens it; false (the port closed) when
    // the device refuses.
    bool abre(const ConfiguracaoSerial& c);
    void fecha();
    bool aberto() const { return porta_.isOpen(); }
    const ConfiguracaoSerial& configuracao() const { return configuracao_; }

signals:
    void pacote(const QString& texto);
    void estado(bool aberto);

private:
    void le();
    QSerialPort porta_;
    ConfiguracaoSerial configuracao_;
    QByteArray buffer_;
};

} // namespace tulva::receivables::liquidacao
