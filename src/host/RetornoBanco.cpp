// The bank's side of the return road: the return files a bank sends.
#include "host/RetornoBanco.h"

#include "platform/Error.h"

#include <QList>

namespace tulva::host {

namespace {

// A fixed-width record of blanks; fields are put at their 1-based positions.
struct Registro {
    explicit Registro(int largura = 240) : texto(largura, ' ') {}
    QByteArray texto;
    Registro& poe(int de, const QByteArray& valor)
    {
        texto.replace(de - 1, valor.size(), valor);
        return *this;
    }
};

QByteArray campo(const QByteArray& registro, int de, int ate) { return registro.mid(de - 1, ate - de + 1); }

QByteArray numero(qint64 v, int largura) { return QByteArray::number(v).rightJustified(largura, '0'); }

// The records of a file, without their line ends.
QList<QByteArray> Registros(const QByteArray& arquivo)
{
    QList<QByteArray> registros;
    for (QByteArray r : arquivo.split('\n')) {
        if (r.endsWith('\r')) r.chop(1);
        if (!r.isEmpty()) registros << r;
    }
    return registros;
}

// What the bank reports for the n-th title of the remittance (0-based): its entry, or paid in full.
OcorrenciaTitulo DoTitulo(const QList<OcorrenciaTitulo>& titulos, int n)
{
    return n < titulos.size() ? titulos[n] : OcorrenciaTitulo();
}

} // namespace

QByteArray RetornoCobranca240(const QByteArray& remessa, const QDate& pagamento, const QList<OcorrenciaTitulo>& titulos)
{
    const QList<QByteArray> registros = Registros(remessa);
    if (registros.isEmpty() || registros.first().size() != 240 || campo(registros.first(), 8, 8) != "0")
        throw platform::Error(QStringLiteral("O arquivo não é uma remessa FEBRABAN 240"));
    const QByteArray banco = campo(registros.first(), 1, 3);
    const QByteArray data = pagamento.toString(QStringLiteral("ddMMyyyy")).toLatin1();

    QList<QByteArray> retorno;
    retorno << Registro().poe(1, banco).poe(4, "0000").poe(8, "0").poe(18, campo(registros.first(), 18, 72))
                   .poe(143, "2").poe(144, data).texto;
    retorno << Registro().poe(1, banco).poe(4, "0001").poe(8, "1").poe(9, "T").poe(200, data).texto;
    int sequencia = 0;
    int titulo = 0;
    for (const QByteArray& p : registros) {
        if (p.size() != 240 || campo(p, 8, 8) != "3" || campo(p, 14, 14) != "P") continue;
        const OcorrenciaTitulo o = DoTitulo(titulos, titulo++);
        const QByteArray ocorrencia = numero(o.ocorrencia, 2);
        const QByteArray pago = o.pagoCentavos < 0 ? campo(p, 86, 100) : numero(o.pagoCentavos, 15);
        Registro t;
        t.poe(1, banco).poe(4, "0001").poe(8, "3").poe(9, numero(++sequencia, 5)).poe(14, "T")
            .poe(16, ocorrencia)
            .poe(18, campo(p, 18, 57))   // agency, account and the bank's title number
            .poe(58, campo(p, 58, 58))   // wallet
            .poe(59, campo(p, 63, 77))   // document number
            .poe(74, campo(p, 78, 85))   // due date
            .poe(82, campo(p, 86, 100))  // amount
            .poe(106, campo(p, 196, 220)); // the company's identification of the title
        if (o.semIdentificacao) t.poe(38, QByteArray(20, ' ')).poe(106, QByteArray(25, ' '));
        retorno << t.texto;
        retorno << Registro()
                       .poe(1, banco).poe(4, "0001").poe(8, "3").poe(9, numero(++sequencia, 5)).poe(14, "U")
                       .poe(16, ocorrencia)
                       .poe(18, numero(0, 60))      // fees, rebate and discount: none
                       .poe(78, pago)               // paid
                       .poe(93, pago)               // credited
                       .poe(108, numero(0, 30))     // other costs and credits: none
                       .poe(138, data).poe(146, data)
                       .texto;
    }
    retorno << Registro().poe(1, banco).poe(4, "0001").poe(8, "5").poe(18, numero(sequencia + 2, 6)).texto;
    retorno << Registro().poe(1, banco).poe(4, "9999").poe(8, "9").poe(18, numero(1, 6)).poe(24, numero(retorno.size() + 1, 6)).texto;
    return retorno.join("\r\n") + "\r\n";
}

QByteArray RetornoCobranca400Bradesco(const QByteArray& remessa, const QDate& pagamento, const QList<OcorrenciaTitulo>& titulos)
{
    const QList<QByteArray> registros = Registros(remessa);
    if (registros.isEmpty() || registros.first().size() != 400 || campo(registros.first(), 1, 2) != "01"
        || campo(registros.first(), 77, 79) != "237")
        throw platform::Error(QStringLiteral("O arquivo não é uma remessa CNAB 400 do Bradesco"));
    const QByteArray data = pagamento.toString(QStringLiteral("ddMMyy")).toLatin1();

    QList<QByteArray> retorno;
    retorno << Registro(400).poe(1, "02RETORNO01COBRANCA")
                   .poe(27, campo(registros.first(), 27, 94)) // the company's code and name, the bank
                   .poe(95, data)
                   .poe(380, data) // credit date
                   .poe(395, numero(1, 6)).texto;
    int titulo = 0;
    for (const QByteArray& d : registros) {
        // A detail of 400, or of 444 with the NF-e key; the guarantor's records "7" are no titles.
        if ((d.size() != 400 && d.size() != 444) || campo(d, 1, 1) != "1") continue;
        const OcorrenciaTitulo o = DoTitulo(titulos, titulo++);
        const QByteArray pago = o.pagoCentavos < 0 ? campo(d, 127, 139) : numero(o.pagoCentavos, 13);
        Registro r(400);
        r.poe(1, "1")
            .poe(21, campo(d, 21, 37))   // the company's identification: wallet, agency, account
            .poe(38, campo(d, 38, 62))   // the seu número: the account's and the title's keys
            .poe(71, campo(d, 71, 82))   // the nosso número and its check digit
            .poe(109, numero(o.ocorrencia, 2))
            .poe(111, data)              // occurrence date
            .poe(176, numero(0, 26))     // collection charge and further charges: none
            .poe(254, pago)
            .poe(296, data)              // credit date
            .poe(319, numero(0, 10))     // reasons: none
            .poe(395, numero(retorno.size() + 1, 6));
        if (o.semIdentificacao) r.poe(38, QByteArray(25, ' ')).poe(71, QByteArray(12, ' '));
        retorno << r.texto;
    }
    retorno << Registro(400).poe(1, "9201237").poe(395, numero(retorno.size() + 1, 6)).texto;
    return retorno.join("\r\n") + "\r\n";
}

QByteArray RetornoPagamento240(const QByteArray& remessa, const QList<QByteArray>& ocorrencias)
{
    const QList<QByteArray> registros = Registros(remessa);
    if (registros.isEmpty() || registros.first().size() != 240 || campo(registros.first(), 8, 8) != "0"
        || campo(registros.first(), 143, 143) != "1")
        throw platform::Error(QStringLiteral("O arquivo não é uma remessa CNAB 240"));
    QByteArray retorno;
    int pagamento = 0;
    for (const QByteArray& r : registros) {
        Registro x(240);
        x.texto = r;
        const QByteArray tipo = campo(r, 8, 8), segmento = campo(r, 14, 14);
        const bool j52 = segmento == "J" && campo(r, 18, 19) == "52";
        if (tipo == "0") x.poe(143, "2");
        if (tipo == "3" && (segmento == "A" || segmento == "N" || segmento == "O" || (segmento == "J" && !j52))) {
            // The PIX form of J follows its A: the same payment.
            const bool pixJ = segmento == "J" && campo(r, 18, 61) == QByteArray(44, '0');
            const int n = pixJ ? pagamento - 1 : pagamento++;
            x.poe(231, (n < ocorrencias.size() ? ocorrencias[n] : QByteArray("00")).leftJustified(10, ' ').left(10));
            if (segmento == "A") x.poe(155, campo(r, 94, 101)).poe(163, campo(r, 120, 134));
        }
        retorno += x.texto + "\r\n";
    }
    return retorno;
}

} // namespace tulva::host
