// A reader on a serial port: the settings' mapping, the packets' framing and the port.
#include "frame/LeitorSerial.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"

namespace tulva::frame {

const QString kFalhaLeitor = QStringLiteral(
    "Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no cadastro de parâmetros ou no "
    "botão \"Leitor\" desta Tela!");

ConfiguracaoSerial PadraoLeitorCodBar()
{
    ConfiguracaoSerial c;
    c.velocidade = 9600;
    c.dados = QSerialPort::Data8;
    c.fluxo = QSerialPort::HardwareControl;
    return c;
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

QString RecusaConfiguracao(const ConfiguracaoSerial& c)
{
    if (c.parada == QSerialPort::OneAndHalfStop) return QStringLiteral("1,5 bits de parada");
    return {};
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

std::optional<ParametroLeitor> LeParametroLeitor(platform::Connection& banco)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
SELECT tipo_leitor, porta_leitor, bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor,
       controle_fluxo_leitor
  FROM tulva_pcp.parametro_balanca
 WHERE codigo_empresa = :empresa AND estacao = :estacao)"),
                                          {{QStringLiteral("empresa"), EmpresaAtual(banco).toInt()},
                                           {QStringLiteral("estacao"), NomeEstacao().toUpper()}});
    if (r.rowCount() == 0) return std::nullopt;
    return ParametroLeitor{r.value(0, 0).toString().trimmed(), r.value(0, 1).toString(), r.value(0, 2), r.value(0, 3),
                           r.value(0, 4),                      r.value(0, 5).toString(), r.value(0, 6).toString()};
}

QList<QByteArray> ExtraiPacotes(QByteArray& buffer, const Moldura& m)
{
    // The longest packet, marks included: its stop is sought no further.
    const qsizetype maior = m.inicio.size() + kTamanhoMaximoPacote + m.fim.size();
    // A last byte that may begin the next mark is kept.
    const auto resto = [&buffer](const QByteArray& marca) {
        buffer = !marca.isEmpty() && buffer.endsWith(marca.at(0)) ? marca.first(1) : QByteArray();
    };
    QList<QByteArray> pacotes;
    for (;;) {
        const qsizetype inicio = buffer.indexOf(m.inicio);
        if (inicio < 0) {
            resto(m.inicio);
            return pacotes;
        }
        buffer.remove(0, inicio);
        const qsizetype fim = QByteArrayView(buffer).first(std::min(buffer.size(), maior)).indexOf(m.fim, m.inicio.size());
        if (fim >= 0) {
            pacotes.append(buffer.mid(m.inicio.size(), fim - m.inicio.size()));
            buffer.remove(0, fim + m.fim.size());
            continue;
        }
        if (buffer.size() < maior) return pacotes; // the rest of the packet may still come
        if (m.inicio.isEmpty()) {
            resto(m.fim);
            return pacotes;
        }
        // Too long for a packet: its end was lost. Read again from the next start after its own.
        const qsizetype proximo = buffer.indexOf(m.inicio.at(0), 1);
        if (proximo < 0) {
            buffer.clear();
            return pacotes;
        }
        buffer.remove(0, proximo);
    }
}

LeitorSerial::LeitorSerial(const Moldura& moldura, QObject* parent) : QObject(parent), moldura_(moldura)
{
    connect(&porta_, &QSerialPort::readyRead, this, [this] { le(); });
}

bool LeitorSerial::abre(const ConfiguracaoSerial& c)
{
    fecha();
    configuracao_ = c;
    if (!RecusaConfiguracao(c).isEmpty()) return false;
    porta_.setPortName(DispositivoPorta(c.porta));
    if (!porta_.open(QIODevice::ReadOnly)) return false;
    // A pseudo-terminal or an adapter may refuse a setting it cannot hold; the port stays usable.
    porta_.setBaudRate(c.velocidade);
    porta_.setDataBits(c.dados);
    porta_.setStopBits(c.parada);
    porta_.setParity(c.paridade);
    porta_.setFlowControl(c.fluxo);
    // Opening raised DTR; a pseudo-terminal has no modem lines and refuses it, which changes nothing.
    porta_.setDataTerminalReady(c.dtr);
    buffer_.clear();
    emit estado(true);
    return true;
}

void LeitorSerial::fecha()
{
    if (!porta_.isOpen()) return;
    porta_.close();
    buffer_.clear();
    emit estado(false);
}

void LeitorSerial::le()
{
    buffer_ += porta_.readAll();
    for (const QByteArray& texto : ExtraiPacotes(buffer_, moldura_)) emit pacote(QString::fromLatin1(texto));
}

ResultadoLeitor AbreLeitorEstacao(platform::Connection& banco, LeitorSerial& leitor)
{
    leitor.fecha();
    const std::optional<ParametroLeitor> p = LeParametroLeitor(banco);
    if (!p) return ResultadoLeitor::SemParametro;
    return leitor.abre(ConfiguraSerial(*p, leitor.configuracao())) ? ResultadoLeitor::Aberto : ResultadoLeitor::Falha;
}

} // namespace tulva::frame
