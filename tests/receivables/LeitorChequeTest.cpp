// The cheque reader: the line's reading, the workstation's settings as one table, and real
// packets through a pseudo-terminal pair.
#include "receivables/liquidacao/LeitorCheque.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace tulva::receivables::liquidacao;

namespace {

TEST(LeitorCheque, ReadsTheLinesFieldsByPosition)
{
    struct Caso {
        const char* linha;
        LeituraCheque esperado;
    };
    const Caso casos[] = {
        {"34100012<0180003825>800000105021", {"341", "0001", "000382", "010502", "341000120180003825800000105021"}},
        // A typed line keeps its other characters; the markers and "?" are dropped.
        {"?23712345<1234567890>123456789012:", {"237", "1234", "456789", "678901", "237123451234567890123456789012"}},
        {"341", {"341", "", "", "", "341"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        const LeituraCheque l = LeLinhaCheque(QString::fromLatin1(c.linha));
        EXPECT_EQ(l.banco, c.esperado.banco);
        EXPECT_EQ(l.agencia, c.esperado.agencia);
        EXPECT_EQ(l.cheque, c.esperado.cheque);
        EXPECT_EQ(l.conta, c.esperado.conta);
        EXPECT_EQ(l.codigoBarra, c.esperado.codigoBarra);
    }
}

TEST(LeitorCheque, SettingsOverTheDesignDefaults)
{
    using S = QSerialPort;
    const ConfiguracaoSerial padrao;
    EXPECT_EQ(padrao.porta, "COM2");
    EXPECT_EQ(padrao.velocidade, 2400);
    EXPECT_EQ(padrao.dados, S::Data7);
    struct Caso {
        const char* caso;
        ParametroLeitor p;
        qint32 velocidade;
        S::DataBits dados;
        S::StopBits parada;
        S::Parity paridade;
        S::FlowControl fluxo;
    };
    const Caso casos[] = {
        {"all listed", {"S", "COM1", 9600, 8, 1, "Nenhum", "Hardware"}, 9600, S::Data8, S::OneStop, S::NoParity, S::HardwareControl},
        {"unknown rate keeps 2400", {"S", "COM2", 57600, 7, 1, "Par", "Software"}, 2400, S::Data7, S::OneStop, S::EvenParity,
         S::SoftwareControl},
        {"one and a half, odd", {"S", "COM2", 38400, 5, 1.5, "Ímpar", "Nenhum"}, 38400, S::Data5, S::OneAndHalfStop, S::OddParity,
         S::NoFlowControl},
        {"stop bits 2, mark", {"S", "COM2", 14400, 6, 2, "Marca", "?"}, 14400, S::Data6, S::TwoStop, S::MarkParity, S::NoFlowControl},
        {"stop bits 3 are two, other parity is space", {"S", "COM2", 4800, 9, 3, "Outra", ""}, 4800, S::Data7, S::TwoStop,
         S::SpaceParity, S::NoFlowControl},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const ConfiguracaoSerial s = ConfiguraSerial(c.p);
        EXPECT_EQ(s.porta, c.p.porta);
        EXPECT_EQ(s.velocidade, c.velocidade);
        EXPECT_EQ(s.dados, c.dados);
        EXPECT_EQ(s.parada, c.parada);
        EXPECT_EQ(s.paridade, c.paridade);
        EXPECT_EQ(s.fluxo, c.fluxo);
    }
    ConfiguracaoSerial atual;
    atual.fluxo = S::HardwareControl;
    EXPECT_EQ(ConfiguraSerial({"S", "COM2", 0, 0, 1, "Nenhum", "X"}, atual).fluxo, S::HardwareControl)
        << "an unknown flow control keeps the current one";

    EXPECT_EQ(DispositivoPorta("COM1"), "/dev/ttyS0");
    EXPECT_EQ(DispositivoPorta("com12"), "/dev/ttyS11");
    EXPECT_EQ(DispositivoPorta("/dev/ttyUSB0"), "/dev/ttyUSB0");
}

TEST(LeitorCheque, PacketsOutOfTheBytesReceivedAndALostEndStartsAgainAtTheNextStx)
{
    const QByteArray inicio("\x02<"), fim(":\x03");
    const QByteArray longo = inicio + QByteArray(kTamanhoMaximoPacote + 1, '7');   // its end never came
    struct Caso {
        const char* caso;
        QList<QByteArray> pedacos;
        QList<QByteArray> pacotes;
    };
    const Caso casos[] = {
        {"noise, a packet in pieces, a second at once", {"lixo\x02", "<341000", "12:\x03\x02<237:\x03"}, {"34100012", "237"}},
        {"the longest packet", {inicio + QByteArray(kTamanhoMaximoPacote, '1') + fim}, {QByteArray(kTamanhoMaximoPacote, '1')}},
        {"one byte longer is dropped whole", {longo + fim + inicio + "237" + fim}, {"237"}},
        {"a lost end: the next packet after the noise comes whole", {longo, QByteArray(5000, '9'), inicio + "237" + fim}, {"237"}},
        {"a lost end: reading starts again at an STX inside it", {longo + "\x02<23700000" + fim}, {"23700000"}},
        {"an STX without its \"<\" starts nothing", {longo + "\x02" + "x" + inicio + "1" + fim}, {"1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        QByteArray buffer;
        QList<QByteArray> lidos;
        for (const QByteArray& pedaco : c.pedacos) {
            buffer += pedaco;
            lidos += ExtraiPacotes(buffer);
        }
        EXPECT_EQ(lidos, c.pacotes);
        EXPECT_TRUE(buffer.isEmpty()) << buffer.size();
    }

    // A start whose end never comes, fed a byte at a time: the bytes kept stay within one packet.
    QByteArray buffer = inicio;
    qsizetype maior = 0;
    for (int i = 0; i < 100000; ++i) {
        buffer += '5';
        EXPECT_TRUE(ExtraiPacotes(buffer).isEmpty());
        maior = std::max(maior, buffer.size());
    }
    EXPECT_LE(maior, inicio.size() + kTamanhoMaximoPacote + fim.size());
    buffer += inicio + "341" + fim;
    EXPECT_EQ(ExtraiPacotes(buffer), QList<QByteArray>{"341"});
}

// A pseudo-terminal pair: the reader opens the slave, the test writes into the master.
struct Pty {
    Pty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) escravo = QString::fromLatin1(ptsname(master));
    }
    ~Pty()
    {
        if (master >= 0) ::close(master);
    }
    void escreve(const QByteArray& b) { ASSERT_EQ(::write(master, b.constData(), size_t(b.size())), b.size()); }
    int master = -1;
    QString escravo;
};

TEST(LeitorCheque, PacketsThroughAPseudoTerminal)
{
    Pty pty;
    ASSERT_FALSE(pty.escravo.isEmpty());
    LeitorCheque leitor;
    QSignalSpy estados(&leitor, &LeitorCheque::estado);
    QSignalSpy pacotes(&leitor, &LeitorCheque::pacote);
    ConfiguracaoSerial c;
    c.porta = pty.escravo;
    ASSERT_TRUE(leitor.abre(c));
    EXPECT_TRUE(leitor.aberto());
    ASSERT_EQ(estados.size(), 1);
    EXPECT_TRUE(estados.at(0).at(0).toBool());

    // Noise before the packet, the packet in two pieces, then a second packet at once.
    pty.escreve("lixo\x02");
    pty.escreve("<34100012<0180003825>8000");
    pty.escreve("00105021:\x03\x02<23700000:\x03");
    for (int volta = 0; volta < 50 && pacotes.size() < 2; ++volta) pacotes.wait(200);
    ASSERT_EQ(pacotes.size(), 2);
    EXPECT_EQ(pacotes.at(0).at(0).toString(), "34100012<0180003825>800000105021");
    EXPECT_EQ(pacotes.at(1).at(0).toString(), "23700000");
    const LeituraCheque l = LeLinhaCheque(pacotes.at(0).at(0).toString());
    EXPECT_EQ(l.banco + "/" + l.agencia + "/" + l.cheque + "/" + l.conta, "341/0001/000382/010502");
    EXPECT_EQ(l.codigoBarra.size(), 30);

    leitor.fecha();
    EXPECT_FALSE(leitor.aberto());
    EXPECT_FALSE(estados.last().at(0).toBool());
    c.porta = "/dev/nao-existe";
    EXPECT_FALSE(leitor.abre(c));
}

} // namespace
