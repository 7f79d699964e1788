// The cheque reader: the line's reading, the settings' mapping and the port.
#include "receivables/liquidacao/LeitorCheque.h"

#include "frame/Texto.h"

namespace tulva::receivables::liquidacao {

namespace {

const QByteArray kInicio = QByteArray("\x02<");
const QByteArray kFim = QByteArray(":\x03");

} // namespace

LeituraCheque LeLinhaCheque(const QString& linha)
{
    const QString limpa = frame::RemoveCaracteresEspeciais(linha);
    // 1-based positions of the cheque's magnetic line.
    const auto campo = [&limpa](int de, int ate) { return limpa.mid(de - 1, ate - de + 1); };
    return {campo(1, 3), campo(4, 7), campo(12, 17), campo(24, 29), limpa};
}

ConfiguracaoSerial ConfiguraSerial(const ParametroLeitor& p, ConfiguracaoSerial c)
{
    c.porta = p.porta;
    const int velocidade = p.bitsSegundos.toInt();
    for (int v : {2400, 4800, 9600, 14400, 19200, 38400})
        if (velocidade == v) c.velocidade = v;
    switch (p.bitsDados.toInt()) {
    case 5: c.dados = QSerialPort::Data5; break;
    case 6: c.dados = QSerialPort::Data6; break;
    case 7: c.dados = QSerialPort::Data7; break;
    case 8: c.dados = QSerialPort::Data8; break;
    default: break;
    }
    const double parada = p.bitsParada.toDouble();
    c.parada = parada == 1 ? QSerialPort::OneStop : parada == 1.5 ? QSerialPort::OneAndHalfStop : QSerialPort::TwoStop;
    const QString paridade = p.paridade.trimmed();
    c.paridade = paridade == QStringLiteral("Nenhum")  ? QSerialPort::NoParity
                 : paridade == QStringLiteral("Par")   ? QSerialPort::EvenParity
                 : paridade == QStringLiteral("Ímpar") ? QSerialPort::OddParity
                 : paridade == QStringLiteral("Marca") ? QSerialPort::MarkParity
                                                       : QSerialPort::SpaceParity;
    const QString fluxo = p.controleFluxo.trimmed();
    if (fluxo == QStringLiteral("Nenhum")) c.fluxo = QSerialPort::NoFlowControl;
    else if (fluxo == QStringLiteral("Hardware")) c.fluxo = QSerialPort::HardwareControl;
    else if (fluxo == QStringLiteral("Software")) c.fluxo = QSerialPort::SoftwareControl;
    return c;
}

QString DispositivoPorta(const QString& porta)
{
    const QString p = porta.trimmed();
    if (p.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive)) {
        bool ok = false;
        const int n = p.mid(3).toInt(&ok);
        if (ok && n >= 1) return QStringLiteral("/dev/ttyS%1").arg(n - 1);
    }
    return p;
}

LeitorCheque::LeitorCheque(QObject* parent) : QObject(parent)
{
    connect(&porta_, &QSerialPort::readyRead, this, [this] { le(); });
}

bool LeitorCheque::abre(const ConfiguracaoSerial& c)
{
    fecha();
    configuracao_ = c;
    porta_.setPortName(DispositivoPorta(c.porta));
    if (!porta_.open(QIODevice::ReadOnly)) return false;
    // A pseudo-terminal or an adapter may refuse a setting it cannot hold; the port stays usable.
    porta_.setBaudRate(c.velocidade);
    porta_.setDataBits(c.dados);
    porta_.setStopBits(c.parada);
    porta_.setParity(c.paridade);
    porta_.setFlowControl(c.fluxo);
    buffer_.clear();
    emit estado(true);
    return true;
}

void LeitorCheque::fecha()
{
    if (!porta_.isOpen()) return;
    porta_.close();
    buffer_.clear();
    emit estado(false);
}

QList<QByteArray> ExtraiPacotes(QByteArray& buffer)
{
    // The longest packet, markers included: its stop is sought no further.
    const qsizetype maior = kInicio.size() + kTamanhoMaximoPacote + kFim.size();
    QList<QByteArray> pacotes;
    for (;;) {
        const qsizetype inicio = buffer.indexOf(kInicio);
        if (inicio < 0) {
            // Keep a last byte that may begin the next start marker.
            buffer = buffer.endsWith('\x02') ? QByteArray("\x02") : QByteArray();
            return pacotes;
        }
        buffer.remove(0, inicio);
        const qsizetype fim = QByteArrayView(buffer).first(std::min(buffer.size(), maior)).indexOf(kFim, kInicio.size());
        if (fim >= 0) {
            pacotes.append(buffer.mid(kInicio.size(), fim - kInicio.size()));
            buffer.remove(0, fim + kFim.size());
            continue;
        }
        if (buffer.size() < maior) return pacotes; // the rest of the packet may still come
        // Too long for a packet: its end was lost. Read again from the next STX after its start.
        const qsizetype proximo = buffer.indexOf('\x02', 1);
        if (proximo < 0) {
            buffer.clear();
            return pacotes;
        }
        buffer.remove(0, proximo);
    }
}

void LeitorCheque::le()
{
    buffer_ += porta_.readAll();
    for (const QByteArray& texto : ExtraiPacotes(buffer_)) emit pacote(QString::fromLatin1(texto));
}

} // namespace tulva::receivables::liquidacao
