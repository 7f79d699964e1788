// The serial reader: the workstation's settings as one table, both framings, and real packets
// through a pseudo-terminal pair, opened from the station's parameter row or left closed.
#include "frame/LeitorSerial.h"

#include "FrameTestSupport.h"
#include "frame/Rotinas.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace tulva::frame;

namespace {

// ConfiguraSerial lays a station's parameters over a base configuration, the cheque reader's
// design one unless another is given. A rate, data size or flow control it does not know leaves
// the base value. Stop bits and parity have a last resort instead: 3 stop bits become two, and an
// unlisted parity becomes space.
TEST(LeitorSerial, SettingsOverTheDesignDefaults)
{
    using S = QSerialPort;
    const ConfiguracaoSerial padrao;
    EXPECT_EQ(padrao.porta, "COM2");
    EXPECT_EQ(padrao.velocidade, 2400);
    EXPECT_EQ(padrao.dados, S::Data7);
    EXPECT_FALSE(padrao.dtr) << "the cheque reader holds DTR low";
    struct Caso {
        const char* caso;
        ParametroLeitor p;
        qint32 velocidade;
        S::DataBits dados;
        S::StopBits parada;
        S::Parity paridade;
        S::FlowControl fluxo;
    };
    // The parameters stand in the order type, port, rate, data bits, stop bits, parity, flow
    // control. In the last case 9 data bits are unknown, so the design's 7 stay, while 4800 is a
    // known rate and replaces 2400.
    const Caso casos[] = {
        {"all listed", {"S", "COM1", 9600, 8, 1, "Nenhum", "Hardware"}, 9600, S::Data8, S::OneStop, S::NoParity, S::HardwareControl},
        {"unknown rate keeps 2400", {"S", "COM2", 57600, 7, 1, "Par", "Software"}, 2400, S::Data7, S::OneStop, S::EvenParity,
         S::SoftwareControl},
        {"one and a half, odd", {"S", "COM2", 38400, 5, 1.5, "Ímpar", "Nenhum"}, 38400, S::Data5, S::OneAndHalfStop, S::OddParity,
         S::NoFlowControl},
        {"stop bits 2, mark", {"S", "COM2", 14400, 6, 2, "Marca", "?"}, 14400, S::Data6, S::TwoStop, S::MarkParity, S::NoFlowControl},
        {"two stop bits, space parity", {"S", "COM2", 19200, 8, 2, "Espaço", "Software"}, 19200, S::Data8, S::TwoStop,
         S::SpaceParity, S::SoftwareControl},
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
    // The table cannot tell "kept" from "set to none", because the design's flow control is
    // already none. Starting from hardware control makes the difference visible.
    ConfiguracaoSerial atual;
    atual.fluxo = S::HardwareControl;
    EXPECT_EQ(ConfiguraSerial({"S", "COM2", 0, 0, 1, "Nenhum", "X"}, atual).fluxo, S::HardwareControl)
        << "an unknown flow control keeps the current one";

    // Linux has no one and a half stop bits: such settings are refused before any device is touched.
    EXPECT_FALSE(RecusaConfiguracao(ConfiguraSerial({"S", "COM2", 9600, 8, 1.5, "Nenhum", "Nenhum"})).isEmpty());
    // RecusaConfiguracao answers with the reason for refusing, so an empty text means accepted.
    // Even 0 stop bits pass; of the values tried here, one and a half is the one refused.
    for (double parada : {1.0, 2.0, 0.0})
        EXPECT_TRUE(RecusaConfiguracao(ConfiguraSerial({"S", "COM2", 9600, 8, parada, "Nenhum", "Nenhum"})).isEmpty()) << parada;

    // The barcode reader's design settings, and an unknown rate keeping them.
    const ConfiguracaoSerial codbar = PadraoLeitorCodBar();
    EXPECT_EQ(codbar.porta, "COM2");
    EXPECT_EQ(codbar.velocidade, 9600);
    EXPECT_EQ(codbar.dados, S::Data8);
    EXPECT_EQ(codbar.parada, S::OneStop);
    EXPECT_EQ(codbar.paridade, S::NoParity);
    EXPECT_EQ(codbar.fluxo, S::HardwareControl);
    EXPECT_FALSE(codbar.dtr) << "the barcode reader holds DTR low";
    // Rate 57600, 9 data bits and flow control "?" are all unknown, so the barcode reader's 9600,
    // 8 bits and hardware control must come through, not the cheque reader's values. The port is
    // taken from the parameters as given.
    const ConfiguracaoSerial lida = ConfiguraSerial({"S", "/dev/ttyUSB0", 57600, 9, 1, "Nenhum", "?"}, codbar);
    EXPECT_EQ(lida.velocidade, 9600);
    EXPECT_EQ(lida.dados, S::Data8);
    EXPECT_EQ(lida.fluxo, S::HardwareControl);
    EXPECT_FALSE(lida.dtr);
    ConfiguracaoSerial alta = codbar;
    // The design value is already false, so a kept DTR and one reset to false would look alike.
    // Starting from true tells them apart.
    alta.dtr = true;
    EXPECT_TRUE(ConfiguraSerial({"S", "COM2", 9600, 8, 2, "Par", "Nenhum"}, alta).dtr) << "no parameter changes DTR";

    // COM ports count from 1 and the devices from 0, so COM1 is ttyS0 and com12 is ttyS11,
    // whatever the case of the letters. A name that is already a device path goes through
    // unchanged.
    EXPECT_EQ(DispositivoPorta("COM1"), "/dev/ttyS0");
    EXPECT_EQ(DispositivoPorta("com12"), "/dev/ttyS11");
    EXPECT_EQ(DispositivoPorta("/dev/ttyUSB0"), "/dev/ttyUSB0");
}

// ExtraiPacotes returns the packets complete so far and takes them out of the buffer it is given,
// leaving there what may still become a packet. The caller keeps one buffer for the port and
// appends to it whatever arrives, however the bytes were cut.
TEST(LeitorSerial, PacketsOutOfTheBytesReceivedAndALostEndStartsAgainAtTheNextStx)
{
    const QByteArray inicio("\x02<"), fim(":\x03");
    const QByteArray longo = inicio + QByteArray(kTamanhoMaximoPacote + 1, '7');   // its end never came
    struct Caso {
        const char* caso;
        QList<QByteArray> pedacos;
        QList<QByteArray> pacotes;
    };
    // In the first case "lixo" is dropped but its STX is kept; the second piece adds "<341000",
    // and the third ends 34100012 and brings 237 whole. The cases after it stand on both sides of
    // the limit: a content of exactly kTamanhoMaximoPacote bytes is delivered, one byte more is
    // thrown away, and reading goes on at the next STX followed by "<".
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
            // The same buffer goes through all the pieces of a case, as it would on a port. A
            // fresh one for each piece would lose a packet that is cut in two.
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
        // The size is taken after each extraction, so this is what the reader would hold between
        // two arrivals. Without a limit it would grow to a hundred thousand bytes here.
        maior = std::max(maior, buffer.size());
    }
    EXPECT_LE(maior, inicio.size() + kTamanhoMaximoPacote + fim.size());
    // After all those bytes without an end, a normal packet still has to be recognised: what is
    // left of the lost one must not swallow it.
    buffer += inicio + "341" + fim;
    EXPECT_EQ(ExtraiPacotes(buffer), QList<QByteArray>{"341"});
}

// The barcode reader's lines, ended by CR LF: no start mark, so every byte after a stop begins
// the next line.
TEST(LeitorSerial, LinesEndedByCrLf)
{
    struct Caso {
        const char* caso;
        QList<QByteArray> pedacos;
        QList<QByteArray> pacotes;
        QByteArray resto;
    };
    const QByteArray longo(kTamanhoMaximoPacote + 3, '8');
    const Caso casos[] = {
        {"two lines, the second in pieces", {"23790001", "23\r\n8369", "0000\r", "\n"}, {"2379000123", "83690000"}, ""},
        {"a CR alone stays in the line", {"12\r34\r\n"}, {"12\r34"}, ""},
        {"a line not yet ended is kept", {"8369\r\n00"}, {"8369"}, "00"},
        {"the longest line", {QByteArray(kTamanhoMaximoPacote, '1') + "\r\n"}, {QByteArray(kTamanhoMaximoPacote, '1')}, ""},
        {"an overlong line is dropped, a CR at its end kept for the stop", {longo + "\r"}, {}, "\r"},
        {"after an overlong line the next whole line comes", {longo, "\r\n23790001\r\n"}, {"", "23790001"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        QByteArray buffer;
        QList<QByteArray> lidos;
        for (const QByteArray& pedaco : c.pedacos) {
            buffer += pedaco;
            lidos += ExtraiPacotes(buffer, kMolduraLinha);
            // The limit holds after every piece, not just at the end: the longest line and the two
            // bytes of its stop.
            EXPECT_LE(buffer.size(), kTamanhoMaximoPacote + 2);
        }
        EXPECT_EQ(lidos, c.pacotes);
        EXPECT_EQ(buffer, c.resto);
    }
}

// A pseudo-terminal pair: the reader opens the slave, the test writes into the master.
struct Pty {
    // The slave can be opened only after grantpt and unlockpt on the master. If a step fails,
    // escravo stays empty and the tests stop on that before any reader is opened. O_NOCTTY keeps
    // the terminal from becoming the controlling terminal of the test process.
    Pty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // ptsname answers with a buffer of its own that a later call may overwrite, so the name is
        // copied at once.
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) escravo = QString::fromLatin1(ptsname(master));
    }
    ~Pty()
    {
        if (master >= 0) ::close(master);
    }
    // A failed assertion here leaves only this method; the test that called it goes on and fails
    // later, when its packets do not come.
    void escreve(const QByteArray& b) { ASSERT_EQ(::write(master, b.constData(), size_t(b.size())), b.size()); }
    int master = -1;
    QString escravo;
};

TEST(LeitorSerial, PacketsThroughAPseudoTerminal)
{
    // Declared before the reader, so the master is closed after the reader has let go of the
    // slave.
    Pty pty;
    ASSERT_FALSE(pty.escravo.isEmpty());
    LeitorSerial leitor;
    // The spies are connected before the port is opened, because opening already emits the first
    // estado.
    QSignalSpy estados(&leitor, &LeitorSerial::estado);
    QSignalSpy pacotes(&leitor, &LeitorSerial::pacote);
    ConfiguracaoSerial c;
    c.porta = pty.escravo;
    // A pseudo-terminal has no DTR line: its refusal of DTR low leaves the port open.
    ASSERT_FALSE(c.dtr);
    ASSERT_TRUE(leitor.abre(c));
    EXPECT_TRUE(leitor.aberto());
    ASSERT_EQ(estados.size(), 1);
    EXPECT_TRUE(estados.at(0).at(0).toBool());

    // Noise before the packet, the packet in two pieces, then a second packet at once.
    pty.escreve("lixo\x02");
    pty.escreve("<34100012<0180003825>8000");
    pty.escreve("00105021:\x03\x02<23700000:\x03");
    // The bytes may reach the reader in other pieces than they were written, and the two packets
    // with one wake-up or two. So the loop waits until both are there, for up to 50 times 200 ms,
    // instead of counting on a single wait.
    for (int volta = 0; volta < 50 && pacotes.size() < 2; ++volta) pacotes.wait(200);
    ASSERT_EQ(pacotes.size(), 2);
    // The "<" and ">" inside belong to the content; only ":" followed by ETX ends a packet. This
    // one was put together from two writes.
    EXPECT_EQ(pacotes.at(0).at(0).toString(), "34100012<0180003825>800000105021");
    EXPECT_EQ(pacotes.at(1).at(0).toString(), "23700000");

    leitor.fecha();
    EXPECT_FALSE(leitor.aberto());
    EXPECT_FALSE(estados.last().at(0).toBool());
    c.porta = "/dev/nao-existe";
    EXPECT_FALSE(leitor.abre(c));

    // One and a half stop bits: refused, the pseudo-terminal left closed, the settings kept.
    c.porta = pty.escravo;
    c.parada = QSerialPort::OneAndHalfStop;
    // Counted just before the call, so the attempts above do not matter. A refusal for the
    // settings emits no estado at all.
    const qsizetype antes = estados.size();
    EXPECT_FALSE(leitor.abre(c));
    EXPECT_FALSE(leitor.aberto());
    EXPECT_EQ(estados.size(), antes);
    EXPECT_EQ(leitor.configuracao(), c);
}

// The workstation's reader: closed and silent without the station's row, opened on its settings
// (over the reader's design ones), refused with one and a half stop bits; CR LF lines through the
// pseudo-terminal.
TEST(LeitorSerial, OpensWithTheWorkstationsParametersOrStaysClosed)
{
    auto banco = tulva::test::SessaoPreparada(1);
    // The rows are written and sought under the station's name in capitals.
    const QString estacao = NomeEstacao().toUpper();
    // The test needs a station without a row to begin with, so any row for company 1 is removed
    // first.
    banco->execute("DELETE FROM tulva_pcp.parametro_balanca WHERE codigo_empresa = 1 AND estacao = :estacao", {{"estacao", estacao}});
    Pty pty;
    ASSERT_FALSE(pty.escravo.isEmpty());
    LeitorSerial leitor(kMolduraLinha);
    // These are the settings the station's row is laid over. Without this call the reader would
    // start from the cheque reader's design, and the unknown rate 57600 would leave 2400 instead
    // of 9600.
    leitor.setConfiguracao(PadraoLeitorCodBar());
    QSignalSpy pacotes(&leitor, &LeitorSerial::pacote);

    EXPECT_EQ(AbreLeitorEstacao(*banco, leitor), ResultadoLeitor::SemParametro);
    EXPECT_FALSE(leitor.aberto());

    // Another company's row is not this station's.
    banco->execute("INSERT INTO tulva_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                   "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
                   "VALUES (2, :estacao, 'S', :porta, 4800, 7, 2, 'Par', 'Nenhum')",
                   {{"estacao", estacao}, {"porta", pty.escravo}});
    // The row for company 2 names a port that exists and would open, so staying closed shows that
    // the company is part of the search.
    EXPECT_EQ(AbreLeitorEstacao(*banco, leitor), ResultadoLeitor::SemParametro);
    EXPECT_FALSE(leitor.aberto());

    banco->execute("INSERT INTO tulva_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                   "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
                   "VALUES (1, :estacao, 'S', :porta, 57600, 7, 2, 'Espaço', 'Nenhum')",
                   {{"estacao", estacao}, {"porta", pty.escravo}});
    // Of this row only the rate is unknown. The 7 data bits, two stop bits, space parity and no
    // flow control all replace the design's values.
    ASSERT_EQ(AbreLeitorEstacao(*banco, leitor), ResultadoLeitor::Aberto);
    EXPECT_TRUE(leitor.aberto());
    EXPECT_EQ(leitor.configuracao().porta, pty.escravo);
    EXPECT_EQ(leitor.configuracao().velocidade, 9600) << "57600 keeps the design rate";
    EXPECT_EQ(leitor.configuracao().dados, QSerialPort::Data7);
    EXPECT_EQ(leitor.configuracao().parada, QSerialPort::TwoStop);
    EXPECT_EQ(leitor.configuracao().paridade, QSerialPort::SpaceParity);
    EXPECT_EQ(leitor.configuracao().fluxo, QSerialPort::NoFlowControl);
    pty.escreve("23790001230000000001234567890123456789012345\r\n");
    // Lets the event loop run until the line has come, for ten seconds at most; the reader
    // delivers its packets by signal, so nothing would arrive without it.
    EXPECT_TRUE(QTest::qWaitFor([&pacotes] { return pacotes.size() == 1; }, 10000));
    ASSERT_EQ(pacotes.size(), 1);
    EXPECT_EQ(pacotes.at(0).at(0).toString(), "23790001230000000001234567890123456789012345");

    banco->execute("UPDATE tulva_pcp.parametro_balanca SET bits_parada_leitor = 1.5 WHERE codigo_empresa = 1 AND estacao = :estacao",
                   {{"estacao", estacao}});
    // The reader is still open from before, and the refused settings must close it rather than
    // leave it running on the old ones. Falha is kept apart from SemParametro: here the station
    // has a row, but the port was not opened.
    EXPECT_EQ(AbreLeitorEstacao(*banco, leitor), ResultadoLeitor::Falha);
    EXPECT_FALSE(leitor.aberto());
    // Takes away the rows of both companies, as the condition names the station alone.
    banco->execute("DELETE FROM tulva_pcp.parametro_balanca WHERE estacao = :estacao", {{"estacao", estacao}});
}

} // namespace
