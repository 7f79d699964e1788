#pragma once

// A reader on a serial port: the cheque reader of the cheque settlement (each packet between STX
// "<" and ":" ETX) and the barcode reader of the payment modality window (each line ended by
// CR LF). The workstation's settings and the packets' framing are plain functions; LeitorSerial
// owns the port and hands over each packet.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::frame {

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

// The port's settings; the defaults are the cheque reader's design ones.
struct ConfiguracaoSerial {
    QString porta = QStringLiteral("COM2");
    qint32 velocidade = 2400;
    QSerialPort::DataBits dados = QSerialPort::Data7;
    QSerialPort::StopBits parada = QSerialPort::OneStop;
    QSerialPort::Parity paridade = QSerialPort::NoParity;
    QSerialPort::FlowControl fluxo = QSerialPort::NoFlowControl;
    bool dtr = false; // DTR: both readers hold it low; no parameter changes it
    bool operator==(const ConfiguracaoSerial&) const = default;
};

// The barcode reader's design settings: COM2, 9600 baud, 8 data bits, no parity, one stop bit,
// RTS/CTS handshake, DTR low.
ConfiguracaoSerial PadraoLeitorCodBar();

// The parameters over the current settings: a rate or data size not listed, or an unknown flow
// control, keeps the current one; stop bits other than 1 and 1.5 are two; an unknown parity is
// space parity.
ConfiguracaoSerial ConfiguraSerial(const ParametroLeitor& p, ConfiguracaoSerial atual = {});

// Why a port cannot be opened with c here, empty when it can: Linux's serial driver has no one and
// a half stop bits, and a port left on another setting would read the reader's bytes wrong.
QString RecusaConfiguracao(const ConfiguracaoSerial& c);

// The device of a stored port name: "COMn" is /dev/ttyS(n-1); any other name is a device path.
QString DispositivoPorta(const QString& porta);

// The workstation's reader row for the connection's company and the station's name (upper case);
// none when the station has no row.
std::optional<ParametroLeitor> LeParametroLeitor(platform::Connection& banco);

// The message of a reader that could not be opened with its settings.
extern const QString kFalhaLeitor;

// The marks around a packet's text. An empty start: every byte after a stop begins a packet.
struct Moldura {
    QByteArray inicio, fim;
};
inline const Moldura kMolduraCheque{QByteArray("\x02<"), QByteArray(":\x03")};
inline const Moldura kMolduraLinha{QByteArray(), QByteArray("\r\n")};

// The most a packet's text may hold: a cheque's line is 30 digits and a few markers, a digitable
// line 48, far below it.
inline constexpr qsizetype kTamanhoMaximoPacote = 256;

// Takes the texts of the whole packets out of the bytes received so far, in order, and leaves in
// buffer only what may still become a packet: bytes before a start are dropped, and a start whose
// text passes kTamanhoMaximoPacote without its stop is dropped up to the next start mark, where
// reading starts again (a reader that lost the end of a packet, or noise on the line, never makes
// the buffer grow beyond one packet). Without a start mark an overlong text is dropped whole; what
// of it comes before the next stop arrives as a packet of its own, which the reading's own checks
// refuse like any partial reading.
QList<QByteArray> ExtraiPacotes(QByteArray& buffer, const Moldura& moldura = kMolduraCheque);

// The serial reader: opens the port with its settings and emits pacote with the text of each
// packet of its framing (ExtraiPacotes); bytes outside a packet are dropped, a packet may arrive
// in pieces.
class LeitorSerial : public QObject {
    Q_OBJECT
public:
    explicit LeitorSerial(const Moldura& moldura = kMolduraCheque, QObject* parent = nullptr);
    explicit LeitorSerial(QObject* parent) : LeitorSerial(kMolduraCheque, parent) {}

    // Closes the port when open, applies the settings (DTR after the opening, which raises it) and
    // opens it; false (the port closed) when
    // the settings are refused (RecusaConfiguracao) or the device refuses. The settings are kept
    // either way, so the settings dialog shows what was asked for.
    bool abre(const ConfiguracaoSerial& c);
    void fecha();
    bool aberto() const { return porta_.isOpen(); }
    const ConfiguracaoSerial& configuracao() const { return configuracao_; }
    void setConfiguracao(const ConfiguracaoSerial& c) { configuracao_ = c; }

signals:
    void pacote(const QString& texto);
    void estado(bool aberto);

private:
    void le();
    Moldura moldura_;
    QSerialPort porta_;
    ConfiguracaoSerial configuracao_;
    QByteArray buffer_;
};

// The workstation's reader opened as both windows do it: the port closed, the station's row read;
// no row leaves it closed and says nothing (SemParametro), otherwise its settings over the
// reader's current ones and the port opened (Aberto) or left closed (Falha, the caller shows
// kFalhaLeitor and goes on without the reader).
enum class ResultadoLeitor { SemParametro, Aberto, Falha };
ResultadoLeitor AbreLeitorEstacao(platform::Connection& banco, LeitorSerial& leitor);

} // namespace tulva::frame
