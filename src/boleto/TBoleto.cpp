// The generic boleto print form: four parts on an A4 page report.
#include "boleto/TBoleto.h"

#include "boleto/PreencheComum.h"
#include "boleto/RegrasBanco.h"

#include "platform/Error.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMutex>
#include <QPainter>
#include <QRegularExpression>

#include <map>

namespace tulva::boleto {

using platform::ReportBand;
using platform::ReportElement;
using platform::ReportFont;

namespace {

// The form is drawn in the pixels of a 96-dpi page, the report in millimetres.
constexpr double P(double pixels) { return pixels * 25.4 / 96.0; }

constexpr double kLargura = 718;   // every band
constexpr double kValores = 540;   // left edge of the value column
constexpr double kFina = 0.2, kGrossa = 0.5;

// A logo picture: a square mark with the initial and the bank's short name in heavy type, in
// the logo box. Drawn once per bank and process, on the first boleto that shows it, and shared
// (QImage is implicitly shared) by every form after: a boleto run never redraws a logo.
QImage DesenhaLogotipo(const QString& codigo)
{
    const RegrasBanco* regras = EncontraRegrasBanco(codigo);
    QString nome = regras ? regras->GetNomeBanco().simplified() : codigo;
    static const QRegularExpression banco(QStringLiteral("^Banco\\s+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sociedade(QStringLiteral("\\s*(S\\.\\s?A\\.?|S/A|SA)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    nome.remove(banco);
    nome.remove(sociedade);
    QImage imagem(584, 104, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(4, 8, 88, 88), 14, 14);
    QFont marca(QStringLiteral("Arial"));
    marca.setBold(true);
    marca.setPixelSize(64);
    p.setFont(marca);
    p.setPen(Qt::white);
    p.drawText(QRectF(4, 8, 88, 88), Qt::AlignCenter, nome.left(1).toUpper());
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPixelSize(64);
    while (letra.pixelSize() > 16 && QFontMetricsF(letra).horizontalAdvance(nome) > 470) letra.setPixelSize(letra.pixelSize() - 2);
    p.setFont(letra);
    p.setPen(Qt::black);
    p.drawText(QRectF(108, 0, 476, 104), Qt::AlignLeft | Qt::AlignVCenter, nome);
    return imagem;
}

QImage Logotipo(const QString& codigo)
{
    static QMutex guarda;
    static std::map<QString, QImage> desenhados;
    const QMutexLocker trava(&guarda);
    auto it = desenhados.find(codigo);
    if (it == desenhados.end()) it = desenhados.emplace(codigo, DesenhaLogotipo(codigo)).first;
    return it->second;
}

QString NomeParte(const QString& controleRecibo, const QString& sufixo)
{
    if (sufixo.isEmpty()) return controleRecibo;
    QString base = controleRecibo;
    if (base.endsWith(u'1')) base.chop(1);
    return base + sufixo;
}

// The logos of the generic form: control of the payer's receipt and the bank it shows.
std::vector<std::pair<QString, QString>> LogotiposGenericos()
{
    return {{QStringLiteral("imgNomeBancoSantander"), QStringLiteral("033")},
            {QStringLiteral("imgNomeBancoABC"), QStringLiteral("246")},
            {QStringLiteral("imgNomeBancoOriginal"), QStringLiteral("212")},
            {QStringLiteral("imgNomeBanco"), QStringLiteral("399")},
            {QStringLiteral("imgNomeBancoReal"), QStringLiteral("356")},
            {QStringLiteral("imgNomeBancoSicredi"), QStringLiteral("748")},
            {QStringLiteral("imgNomeBancoItau"), QStringLiteral("341")},
            {QStringLiteral("imgNomeBancoVoiter"), QStringLiteral("653")},
            {QStringLiteral("imgNomeBancoDaycoval1"), QStringLiteral("707")},
            {QStringLiteral("imgNomeBancoFibra1"), QStringLiteral("224")},
            {QStringLiteral("imgNomeBancoSicoob"), QStringLiteral("756")},
            {QStringLiteral("imgNomeBancoPine1"), QStringLiteral("643")},
            {QStringLiteral("imgNomeBancoQI"), QStringLiteral("329")},
            {QStringLiteral("imgNomeBancoIndustrial"), QStringLiteral("604")},
            {QStringLiteral("imgNomeBancoUY3"), QStringLiteral("457")},
            {QStringLiteral("imgNomeBancoFinaxis"), QStringLiteral("094")}};
}

TBoleto::Modelo ModeloGenerico()
{
    TBoleto::Modelo m;
    m.logotipos = LogotiposGenericos();
    return m;
}

} // namespace

const QStringList& TBoleto::Sufixos()
{
    static const QStringList s{QStringLiteral("Entrega"), QString(), QStringLiteral("2"), QStringLiteral("3")};
    return s;
}

const PosicaoCedente& PosicaoCedenteDaParte(const QString& sufixo)
{
    static const PosicaoCedente recibo{61, 48, 74, 63, 71, 8, 61};
    static const PosicaoCedente registro{59, 48, 72, 61, 68, 8, 59};
    static const PosicaoCedente ficha{63, 48, 76, 65, 72, 8, 61};
    return sufixo == u"2" ? registro : sufixo == u"3" ? ficha : recibo;
}

QString FormataValorBoleto(Money valor)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const std::int64_t centavos = valor.cents();
    const std::int64_t inteiro = (centavos < 0 ? -centavos : centavos) / 100;
    const int resto = int((centavos < 0 ? -centavos : centavos) % 100);
    return (centavos < 0 ? QStringLiteral("-") : QString()) + br.toString(qlonglong(inteiro)) + br.decimalPoint()
           + QStringLiteral("%1").arg(resto, 2, 10, QChar(u'0'));
}

QString FormataDataBoleto(const QDate& data) { return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

TBoleto::TBoleto() : TBoleto(ModeloGenerico()) {}

TBoleto::TBoleto(const Modelo& m)
    : QRBandComprovanteEntrega(QRBoleto.band(platform::BandKind::Title)),
      QRSubDetail1(QRBoleto.addGroup([](const platform::RowSource&) { return QVariant(1); }).header),
      QRFichaRegistro(QRBoleto.band(platform::BandKind::Detail)),
      bandDetalhe(QRBoleto.band(platform::BandKind::Summary)),
      umaLinha_({QStringLiteral("boleto")}, {{QVariant(1)}})
{
    // A4 portrait, margins top 10 mm, left 5, right 10, bottom 0; the sub-detail parts print for
    // the one row of the boleto.
    QRBoleto.paperMm = {210, 297};
    QRBoleto.marginTop = 10;
    QRBoleto.marginLeft = 5;
    QRBoleto.marginRight = 10;
    QRBoleto.marginBottom = 0;
    QRBoleto.data = &umaLinha_;

    QRBandComprovanteEntrega.height = P(m.alturaEntrega);
    QRSubDetail1.height = P(m.alturaRecibo);
    QRFichaRegistro.height = P(m.alturaRegistro);
    bandDetalhe.height = P(m.alturaFicha);
    QRBandComprovanteEntrega.enabled = false;
    QRFichaRegistro.enabled = false;

    Cabecalho(m, QStringLiteral("Entrega"), QStringLiteral("Comprovante de Entrega"));
    ComprovanteEntrega();
    for (const QString& s : {QString(), QStringLiteral("2"), QStringLiteral("3")}) {
        Cabecalho(m, s, s.isEmpty() ? QStringLiteral("Recibo do Pagador")
                        : s == u"2" ? QStringLiteral("Ficha de Registro")
                                    : QString());
        Grade(m, s);
    }

    // The compensation sheet draws its bars from the barcode each time it prints, as vector
    // bars: exact edges for a scanner, never a resampled or compressed picture of them.
    bandDetalhe.beforePrint = [this] {
        Controle(QStringLiteral("imgCodigoBarras3")).image = CodigoBarras.Codigo.isEmpty() ? QImage() : CodigoBarras.Imagem();
        return true;
    };
}

ReportBand& TBoleto::Banda(const QString& sufixo)
{
    if (sufixo == u"Entrega") return QRBandComprovanteEntrega;
    if (sufixo == u"2") return QRFichaRegistro;
    if (sufixo == u"3") return bandDetalhe;
    return QRSubDetail1;
}

ReportElement& TBoleto::Controle(const QString& nome)
{
    for (ReportBand* b : {&QRBandComprovanteEntrega, &QRSubDetail1, &QRFichaRegistro, &bandDetalhe})
        for (ReportElement& e : b->elements)
            if (e.name == nome) return e;
    throw platform::Error(QStringLiteral("O boleto não tem o campo %1.").arg(nome));
}

bool TBoleto::TemControle(const QString& nome) const
{
    for (const ReportBand* b : {&QRBandComprovanteEntrega, &QRSubDetail1, &QRFichaRegistro, &bandDetalhe})
        for (const ReportElement& e : b->elements)
            if (e.name == nome) return true;
    return false;
}

void TBoleto::MostraLogotipo(const QString& sufixo, const QString& banco)
{
    for (Logo& l : logos_) {
        if (l.sufixo != sufixo) continue;
        l.elemento->visible = l.banco == banco;
        l.elemento->image = l.elemento->visible ? Logotipo(banco) : QImage();
    }
}

QStringList TBoleto::Instrucoes() const
{
    for (const ReportElement& e : QRSubDetail1.elements)
        if (e.name == u"txtInstrucoes") return e.text.isEmpty() ? QStringList() : e.text.split(u'\n');
    return {};
}

void TBoleto::Rotulo(ReportBand& banda, const QString& nome, double x, double y, double w, const QString& texto)
{
    ReportFont f;
    f.size = 5.5;
    ReportElement& e = banda.label(P(x), P(y), P(w), P(9), texto, f, Qt::AlignLeft | Qt::AlignTop);
    e.name = nome;
}

ReportElement& TBoleto::Texto(ReportBand& banda, const QString& nome, double x, double y, double w, double h,
                              double tamanho, Qt::Alignment alinhamento, bool negrito)
{
    ReportFont f;
    f.size = tamanho;
    f.bold = negrito;
    ReportElement& e = banda.label(P(x), P(y), P(w), P(h), QString(), f, alinhamento);
    e.name = nome;
    return e;
}

void TBoleto::Cabecalho(const Modelo& m, const QString& s, const QString& titulo)
{
    ReportBand& b = Banda(s);
    if (m.comNomeBanco) {
        Texto(b, QStringLiteral("txtNomeBanco") + s, 0, 4, 148, 24, 10, Qt::AlignLeft | Qt::AlignVCenter, true);
    }
    // The logos come after the name label: a logo shown over a name covers it. Each box gets its
    // picture only when MostraLogotipo shows it: a hidden logo costs its box and nothing more.
    for (const auto& [controle, banco] : m.logotipos) {
        ReportElement& logo = b.image(P(0), P(3), P(146), P(26));
        logo.name = NomeParte(controle, s);
        logo.keepAspect = true;
        logo.visible = false;
        logos_.push_back({&logo, s, banco});
    }
    b.line(P(150), P(4), 0, P(26), kGrossa);
    b.line(P(215), P(4), 0, P(26), kGrossa);
    Texto(b, QStringLiteral("txtCodigoBanco") + s, 150, 2, 65, 28, 15, Qt::AlignCenter, true);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    if (s.isEmpty()) {
        Texto(b, QStringLiteral("lblReciboSacado"), 220, 9, 498, 20, 11, direita, true).text = titulo;
        ReportElement& pequeno = Texto(b, QStringLiteral("lblReciboPagador"), 220, 0, 498, 10, 7, direita);
        pequeno.text = QStringLiteral("Recibo Pagador");
        pequeno.visible = false;
        Texto(b, QStringLiteral("txtLinhaDigitavel"), 220, 10, 498, 20, 11, direita, true);
    } else if (s == u"3") {
        Texto(b, QStringLiteral("txtLinhaDigitavel3"), 220, 9, 498, 20, 11.5, direita, true);
    } else {
        Texto(b, (s == u"2" ? QStringLiteral("lblFichaRegistro") : QStringLiteral("lblComprovanteEntrega")), 220, 9,
              498, 20, 11, direita, true)
            .text = titulo;
    }
    b.line(0, P(30), P(kLargura), 0, kGrossa);
}

void TBoleto::Grade(const Modelo& m, const QString& s)
{
    ReportBand& b = Banda(s);
    const PosicaoCedente& pc = PosicaoCedenteDaParte(s);
    const bool comAvalista = s != u"2";
    const double r1 = 30, r2 = pc.semRotuloTopo - 2, r3 = r2 + 31, r4 = r3 + 25, r5 = r4 + 25, r6 = r5 + 125;
    const double r7 = r6 + (comAvalista ? 50 : 46);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    auto linha = [&](double y, double x0 = 0, double x1 = kLargura) { b.line(P(x0), P(y), P(x1 - x0), 0, kFina); };
    auto coluna = [&](double x, double y0, double y1) { b.line(P(x), P(y0), 0, P(y1 - y0), kFina); };
    auto caixa = [&](const QString& campo, double x0, double x1, double y, const QString& rotulo,
                     Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter) -> ReportElement& {
        Rotulo(b, QStringLiteral("lbl") + campo + s, x0 + 3, y + 1, x1 - x0 - 5, rotulo);
        return Texto(b, QStringLiteral("txt") + campo + s, x0 + 3, y + 10, x1 - x0 - 6, 14, 8, alinhamento);
    };

    // Local of payment and due date.
    caixa(QStringLiteral("LocalPagamento"), 0, kValores, r1, QStringLiteral("Local de Pagamento"));
    caixa(QStringLiteral("DataVencimento"), kValores, kLargura, r1, QStringLiteral("Vencimento"), direita).font.bold = true;
    linha(r2);

    // Beneficiary: the filling moves the name and the address line (PosicaoCedente).
    Rotulo(b, QStringLiteral("lblCedente") + s, 3, pc.rotuloTopo, 45, QStringLiteral("Beneficiário"));
    Texto(b, QStringLiteral("txtNomeCedente") + s, pc.nomeEsquerda, pc.nomeTopo, kValores - pc.nomeEsquerda - 3, 12, 8);
    Texto(b, QStringLiteral("txtEnderecoCedente") + s, pc.nomeEsquerda, pc.enderecoTopo, kValores - pc.nomeEsquerda - 3, 12, 7);
    caixa(QStringLiteral("AgenciaCodigoCedente"), kValores, kLargura, r2, QStringLiteral("Agência/Código Beneficiário"), direita);
    linha(r3);

    caixa(QStringLiteral("DataDocumento"), 0, 110, r3, QStringLiteral("Data do Documento"));
    caixa(QStringLiteral("NumeroDocumento"), 110, 250, r3, QStringLiteral("Nº do Documento"));
    caixa(QStringLiteral("EspecieDocumento"), 250, 320, r3, QStringLiteral("Espécie Doc."), Qt::AlignCenter);
    caixa(QStringLiteral("Aceite"), 320, 370, r3, QStringLiteral("Aceite"), Qt::AlignCenter);
    caixa(QStringLiteral("DataProcessamento"), 370, kValores, r3, QStringLiteral("Data Processamento"));
    caixa(QStringLiteral("NossoNumero"), kValores, kLargura, r3, QStringLiteral("Nosso Número"), direita);
    for (double x : {110.0, 250.0, 320.0, 370.0}) coluna(x, r3, r4);
    linha(r4);

    const double fimUso = m.comCip ? 80 : 130;
    caixa(QStringLiteral("UsoBanco"), 0, fimUso, r4, QStringLiteral("Uso do Banco"));
    if (m.comCip) {
        // The CIP box keeps the names the form has always had.
        Rotulo(b, QStringLiteral("lblCIP") + s, 83, r4 + 1, 45, QStringLiteral("CIP"));
        Texto(b, s == u"2" ? QStringLiteral("txtCip2") : QStringLiteral("txtCIP") + s, 83, r4 + 10, 44, 14, 8, Qt::AlignCenter);
        coluna(80, r4, r5);
    }
    caixa(QStringLiteral("Carteira"), 130, 210, r4, QStringLiteral("Carteira"), Qt::AlignCenter);
    caixa(QStringLiteral("EspecieMoeda"), 210, 290, r4, QStringLiteral("Espécie"), Qt::AlignCenter);
    caixa(QStringLiteral("QuantidadeMoeda"), 290, 410, r4, QStringLiteral("Quantidade"));
    caixa(QStringLiteral("ValorMoeda"), 410, kValores, r4, QStringLiteral("(x) Valor"));
    caixa(QStringLiteral("ValorDocumento"), kValores, kLargura, r4, QStringLiteral("(=) Valor do Documento"), direita).font.bold = true;
    for (double x : {130.0, 210.0, 290.0, 410.0}) coluna(x, r4, r5);
    linha(r5);

    // Instructions (a memo of up to nine lines) beside the five value boxes.
    Rotulo(b, QStringLiteral("lblInstrucoes") + s, 3, r5 + 1, kValores - 6,
           QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"));
    ReportElement& memo = Texto(b, QStringLiteral("txtInstrucoes") + s, 3, r5 + 11, kValores - 8, 112, 7.5,
                                Qt::AlignLeft | Qt::AlignTop);
    memo.wordWrap = true;
    const std::pair<const char*, const char*> valores[] = {{"DescontoAbatimento", "(-) Desconto/Abatimento"},
                                                           {"OutrasDeducoes", "(-) Outras Deduções"},
                                                           {"MoraMulta", "(+) Mora/Multa"},
                                                           {"OutrosAcrescimos", "(+) Outros Acréscimos"},
                                                           {"ValorCobrado", "(=) Valor Cobrado"}};
    for (int i = 0; i < 5; ++i) {
        const double y = r5 + 25 * i;
        caixa(QString::fromLatin1(valores[i].first), kValores, kLargura, y, QString::fromUtf8(valores[i].second), direita);
        if (i > 0) linha(y, kValores, kLargura);
    }
    coluna(kValores, r1, r6);
    linha(r6);

    // Payer, guarantor and write-off code.
    Rotulo(b, QStringLiteral("lblSacado") + s, 3, r6 + 2, 45, QStringLiteral("Pagador"));
    Texto(b, QStringLiteral("txtNomeSacado") + s, 48, r6 + 1, 440, 12, 8).font.bold = true;
    Texto(b, QStringLiteral("txtCPFCNPJSacado") + s, 490, r6 + 1, 225, 12, 8, direita);
    Texto(b, QStringLiteral("txtEnderecoSacado") + s, 48, r6 + 12, 660, 11, 7.5);
    Texto(b, QStringLiteral("txtCEPSacado") + s, 48, r6 + 23, 660, 11, 7.5);
    if (comAvalista) {
        Rotulo(b, QStringLiteral("lblSacadorAvalista") + s, 3, r6 + 37, 70, QStringLiteral("Sacador / Avalista "));
        Texto(b, QStringLiteral("txtNomeSacadorAvalista") + s, 75, r6 + 35, 250, 12, 7.5);
        Texto(b, QStringLiteral("txtCNPJSacadorAvalista") + s, 325, r6 + 35, 180, 12, 7.5);
    }
    Rotulo(b, QStringLiteral("lblCodigoBaixa") + s, kValores - 30, r6 + (comAvalista ? 37 : 35), 60,
           QStringLiteral("Código de Baixa"));
    Texto(b, QStringLiteral("txtCodigoBaixa") + s, kValores + 30, r6 + (comAvalista ? 35 : 33), kLargura - kValores - 33, 12,
          7.5, direita);
    linha(r7);
    b.line(0, P(r7), P(kLargura), 0, kGrossa);

    if (s.isEmpty()) {
        Rotulo(b, QStringLiteral("lblAutenticacao"), kValores, r7 + 2, kLargura - kValores, QStringLiteral("Autenticação mecânica"));
        Pontilhado(b, m.alturaRecibo - 8);
    } else if (s == u"3") {
        Rotulo(b, QStringLiteral("lblAutenticacao3"), 430, r7 + 2, kLargura - 430,
               QStringLiteral("Autenticação mecânica - Ficha de Compensação"));
        ReportElement& barras = b.image(P(0), P(r7 + 5), P(415), P(49));
        barras.name = QStringLiteral("imgCodigoBarras3");
        barras.bars = true;
    } else {
        Pontilhado(b, m.alturaRegistro - 8);
    }
}

void TBoleto::ComprovanteEntrega()
{
    const QString s = QStringLiteral("Entrega");
    ReportBand& b = QRBandComprovanteEntrega;
    const double fim = 400, motivos = kValores;
    auto linha = [&](double y, double x0, double x1) { b.line(P(x0), P(y), P(x1 - x0), 0, kFina); };
    auto coluna = [&](double x, double y0, double y1) { b.line(P(x), P(y0), 0, P(y1 - y0), kFina); };
    auto caixa = [&](const QString& campo, double x0, double x1, double y, const QString& rotulo) {
        Rotulo(b, QStringLiteral("lbl") + campo + s, x0 + 3, y + 1, x1 - x0 - 5, rotulo);
        Texto(b, QStringLiteral("txt") + campo + s, x0 + 3, y + 10, x1 - x0 - 6, 14, 7.5);
    };
    caixa(QStringLiteral("NomeCedente"), 0, fim, 30, QStringLiteral("Beneficiário"));
    caixa(QStringLiteral("AgenciaCodigoCedente"), fim, motivos, 30, QStringLiteral("Agência/Código Beneficiário"));
    linha(55, 0, motivos);
    caixa(QStringLiteral("NomeSacado"), 0, fim, 55, QStringLiteral("Pagador"));
    caixa(QStringLiteral("NossoNumero"), fim, motivos, 55, QStringLiteral("Nosso Número"));
    linha(80, 0, motivos);
    caixa(QStringLiteral("DataVencimento"), 0, 110, 80, QStringLiteral("Vencimento"));
    caixa(QStringLiteral("NumeroDocumento"), 110, 250, 80, QStringLiteral("Nº do Documento"));
    caixa(QStringLiteral("EspecieMoeda"), 250, 320, 80, QStringLiteral("Espécie Moeda"));
    caixa(QStringLiteral("ValorDocumento"), 320, motivos, 80, QStringLiteral("(=) Valor do Documento"));
    for (double x : {110.0, 250.0, 320.0}) coluna(x, 80, 105);
    linha(105, 0, motivos);
    caixa(QStringLiteral("LocalPagamento"), 0, fim, 105, QStringLiteral("Local de Pagamento"));
    caixa(QStringLiteral("DataProcessamento"), fim, motivos, 105, QStringLiteral("Data Processamento"));
    coluna(fim, 30, 130);
    linha(130, 0, motivos);
    Rotulo(b, QStringLiteral("lblRecebiEntrega"), 3, 131, 195, QStringLiteral("Recebi(emos) o bloqueto"));
    Rotulo(b, QStringLiteral("lblDataRecebimentoEntrega"), 203, 131, 75, QStringLiteral("Data"));
    Rotulo(b, QStringLiteral("lblAssinaturaEntrega"), 283, 131, 135, QStringLiteral("Assinatura"));
    Rotulo(b, QStringLiteral("lblEntregadorEntrega"), 423, 131, 115, QStringLiteral("Entregador"));
    for (double x : {200.0, 280.0, 420.0}) coluna(x, 130, 172);
    coluna(motivos, 30, 172);
    linha(172, 0, kLargura);

    Rotulo(b, QStringLiteral("lblMotivosEntrega"), motivos + 3, 31, kLargura - motivos - 4,
           QStringLiteral("Motivos de não entrega(para uso da empresa entregadora)"));
    ReportElement& legenda = Controle(QStringLiteral("lblMotivosEntrega"));
    legenda.wordWrap = true;
    legenda.rect.setHeight(P(17));
    const char* const razoes[] = {"(  ) Mudou-se", "(  ) Recusado", "(  ) Desconhecido", "(  ) Ausente",
                                  "(  ) Não Procurado", "(  ) Endereço insuficiente", "(  ) Não existe n. indicado",
                                  "(  ) Falecido", "(  ) Outros(anotar no verso)"};
    for (int i = 0; i < 9; ++i) {
        ReportElement& r = Texto(b, QStringLiteral("lblMotivo%1Entrega").arg(i + 1), motivos + 6, 49 + 13.5 * i,
                                 kLargura - motivos - 8, 13, 6.5);
        r.text = QString::fromUtf8(razoes[i]);
    }
    Pontilhado(b, 180);
}

// The cut line between the parts.
void TBoleto::Pontilhado(ReportBand& banda, double y)
{
    for (double x = 0; x < kLargura; x += 8) banda.line(P(x), P(y), P(4), 0, kFina);
}

// --- Filling -------------------------------------------------------------------------------

namespace {

using namespace preenche;

bool Eh(const QString& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == QLatin1StringView(c)) return true;
    return false;
}

// Tables A to C: the logo, the bank-name label, the bank-code label and the local-of-payment
// caption of one part of the generic form.
void CabecalhoGenerico(TBoleto& f, const QString& s, const TgbTitulo& t)
{
    const TgbContaBancaria& conta = t.Cedente.ContaBancaria;
    const QString& banco = conta.Banco.Codigo();
    const QString correspondente = conta.BancoCorrespondente.trimmed();

    f.MostraLogotipo(s, banco);
    ReportElement& nome = f.Controle(QStringLiteral("txtNomeBanco") + s);
    nome.font.size = 10;
    if (Eh(banco, {"033", "246", "212", "748", "341", "653", "756"})) {
        nome.text.clear();
    } else if (Eh(banco, {"399", "356"})) {
        nome.text = conta.Banco.Nome();
    } else if (Eh(banco, {"707", "224", "643", "329", "604", "457", "094"})) {
        // The logo stands in front of the name: the name is there only under the logo.
        nome.text = (s == u"2" || s == u"3") ? conta.Banco.Nome() : QString();
    } else {
        nome.text = conta.Banco.Nome();
        nome.font.size = banco == u"004" ? 8 : 10;
    }

    QString codigo;
    if (banco == u"237" && correspondente == u"229") codigo = QStringLiteral("237-2");
    else if (banco == u"094") codigo = QStringLiteral("094-1");
    else if (banco == u"748") codigo = QStringLiteral("748-X");
    else if (banco == u"237" && correspondente == u"707") codigo = QStringLiteral("237-4");
    else if (banco == u"329") codigo = QStringLiteral("329-8");
    else codigo = conta.Banco.Codigo() + u'-' + conta.Banco.Digito();
    Texto(f, QStringLiteral("txtCodigoBanco") + s, codigo);

    QString local;
    if (banco == u"341") local = QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
    else if (banco == u"399") local = QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
    else if (banco == u"409") local = QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
    else if (Eh(banco, {"001", "329"})) local = QStringLiteral("Local de Pagamento");
    else if (banco == u"237" && (correspondente == u"229" || correspondente == u"707")) local = QStringLiteral("Local de Pagamento");
    else local = QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") + nome.text + u')';
    Texto(f, QStringLiteral("lblLocalPagamento") + s, local);
}

// The header of a special form: its one logo, its bank-name label (where it has one), the code
// and, when given, the local-of-payment caption.
void CabecalhoProprio(TBoleto& f, const QString& s, const TgbTitulo& t, const QString& nomeBanco,
                      const QString& legendaLocal)
{
    f.MostraLogotipo(s, t.Cedente.ContaBancaria.Banco.Codigo());
    if (f.TemControle(QStringLiteral("txtNomeBanco") + s)) Texto(f, QStringLiteral("txtNomeBanco") + s, nomeBanco);
    const TgbBanco& banco = t.Cedente.ContaBancaria.Banco;
    Texto(f, QStringLiteral("txtCodigoBanco") + s, banco.Codigo() + u'-' + banco.Digito());
    if (!legendaLocal.isEmpty()) Texto(f, QStringLiteral("lblLocalPagamento") + s, legendaLocal);
}

// Rule D1: the beneficiary's name, with the correspondent bank's additions.
QString NomeCedenteD1(const TgbTitulo& t, bool com637)
{
    const QString nome = t.Cedente.Nome.toUpper();
    const QString correspondente = t.Cedente.ContaBancaria.BancoCorrespondente.trimmed();
    if (correspondente == u"707") return nome + QStringLiteral(" / BANCO DAYCOVAL S.A");
    if (com637 && correspondente == u"637" && !t.Cedente.NumeroCPFCGC.isEmpty())
        return nome + QStringLiteral("      CNPJ: ") + t.Cedente.NumeroCPFCGC;
    return nome;
}

} // namespace

void PreencheFormulario(TgbTitulo& t, TBoleto& f, FormaBoleto forma)
{
    const TgbContaBancaria& conta = t.Cedente.ContaBancaria;
    const QString& banco = conta.Banco.Codigo();
    const QString correspondente = conta.BancoCorrespondente.trimmed();
    const bool generico = forma == FormaBoleto::Generico;
    const bool semRegistro = forma == FormaBoleto::SemRegistro;

    // 1. Texts shared by the parts, passed through the bank's own formatting.
    QString agenciaCodigo = banco == u"399" ? t.Cedente.CodigoCedente : conta.CodigoAgencia + u'/' + t.Cedente.CodigoCedente;
    QString nossoNumero = NossoNumero(t, !semRegistro && conta.ImprimirDigitoBoleto == 1);
    QString carteira = t.Carteira;
    QString especie;
    QString usoBanco;
    const QString cip = conta.CIP;
    if (const RegrasBanco* regras = EncontraRegrasBanco(banco))
        regras->FormatarBoleto(t, agenciaCodigo, nossoNumero, carteira, especie, usoBanco);

    // 2. Instruction lines.
    QStringList instrucoes;
    const bool primeiroAsDoTitulo = banco == u"329" && (generico || forma == FormaBoleto::B104);
    if (primeiroAsDoTitulo) instrucoes << t.Instrucoes;
    instrucoes << LinhasPadrao(t);
    if (!primeiroAsDoTitulo) instrucoes << t.Instrucoes;
    if (correspondente == u"320" && forma != FormaBoleto::B021) {
        if (!semRegistro)
            instrucoes << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + t.Cedente.RazaoSocial;
        instrucoes << t.Cedente.RazaoSocial + QStringLiteral(" CNPJ: ") + t.Cedente.NumeroCPFCGC << EnderecoCedenteEmLinha(t);
    }

    // 3. The title the preview and the print queue show.
    f.QRBoleto.title = semRegistro ? QStringLiteral("Cobrança - ") + t.NumeroDocumento + QStringLiteral(" - ")
                                         + conta.Banco.Nome() + QStringLiteral(" - Sacado: ") + t.Sacado.Nome
                                   : QStringLiteral(" Cobrança - ") + t.NumeroDocumento + QStringLiteral("  ")
                                         + conta.Banco.Nome() + QStringLiteral(" - Sacado: ") + t.Sacado.Nome;

    const QString local = generico && banco == u"409" ? t.LocalPagamento : t.LocalPagamento.toUpper();
    const QString hoje = FormataDataBoleto(QDate::currentDate());
    const QString valorDocumento = FormataValorBoleto(t.ValorDocumento);
    const QString especieMoeda = banco == u"399" ? QStringLiteral("REAL") : QStringLiteral("R$");

    auto cabecalho = [&](const QString& s) {
        switch (forma) {
        case FormaBoleto::Generico: CabecalhoGenerico(f, s, t); break;
        case FormaBoleto::B021:
            CabecalhoProprio(f, s, t, {}, {});
            break;
        case FormaBoleto::B104:
            CabecalhoProprio(f, s, t, {}, QStringLiteral("Local de Pagamento"));
            break;
        case FormaBoleto::SemRegistro:
            CabecalhoProprio(f, s, t, conta.Banco.Nome(),
                             QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)"));
            break;
        }
    };
    auto nomeCedente = [&](const QString& s) {
        const bool entrega = s == u"Entrega";
        switch (forma) {
        case FormaBoleto::B021: return s == u"2" ? NomeCedenteD1(t, true) : t.Cedente.Nome.toUpper();
        case FormaBoleto::SemRegistro:
            if (correspondente == u"707") return t.Cedente.Nome.toUpper() + QStringLiteral(" / BANCO DAYCOVAL S.A");
            if (!entrega && !t.Cedente.NumeroCPFCGC.isEmpty())
                return t.Cedente.Nome.toUpper() + QStringLiteral("      CNPJ: ") + t.Cedente.NumeroCPFCGC;
            return t.Cedente.Nome.toUpper();
        default: return NomeCedenteD1(t, !entrega);
        }
    };

    // 4. Delivery proof.
    f.QRBandComprovanteEntrega.enabled = t.ImprimeComprovanteEntrega == aSim;
    if (f.QRBandComprovanteEntrega.enabled) {
        cabecalho(QStringLiteral("Entrega"));
        Texto(f, QStringLiteral("txtLocalPagamentoEntrega"), local);
        Texto(f, QStringLiteral("txtDataVencimentoEntrega"), FormataDataBoleto(t.DataVencimento));
        Texto(f, QStringLiteral("txtNomeCedenteEntrega"), nomeCedente(QStringLiteral("Entrega")));
        Texto(f, QStringLiteral("txtAgenciaCodigoCedenteEntrega"), agenciaCodigo);
        Texto(f, QStringLiteral("txtNumeroDocumentoEntrega"), t.NumeroDocumento);
        Texto(f, QStringLiteral("txtDataProcessamentoEntrega"), semRegistro ? QString() : hoje);
        Texto(f, QStringLiteral("txtNossoNumeroEntrega"), nossoNumero);
        Texto(f, QStringLiteral("txtEspecieMoedaEntrega"), especieMoeda);
        Texto(f, QStringLiteral("txtValorDocumentoEntrega"), valorDocumento);
        Texto(f, QStringLiteral("txtNomeSacadoEntrega"), t.Sacado.Nome.toUpper());
    }

    // Table D: the boxes of the receipt, the registration sheet and the compensation sheet.
    auto caixas = [&](const QString& s) {
        cabecalho(s);
        ReportElement& localTexto = f.Controle(QStringLiteral("txtLocalPagamento") + s);
        localTexto.text = local;
        localTexto.font.size = generico && banco == u"001" ? 7 : 8;
        Texto(f, QStringLiteral("txtDataVencimento") + s, FormataDataBoleto(t.DataVencimento));
        const bool semEndereco = semRegistro || (forma == FormaBoleto::B021 && s == u"3");
        Cedente(f, s, nomeCedente(s), semEndereco ? QString() : t.Cedente.EnderecoCedente);
        Texto(f, QStringLiteral("txtAgenciaCodigoCedente") + s, agenciaCodigo);
        const bool avalista = conta.BoletoResponsabilidade == u"S";
        if (forma == FormaBoleto::B104) {
            Texto(f, QStringLiteral("lblInstrucoes") + s,
                  !avalista  ? QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)")
                  : s == u"2" ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                              : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"));
        } else if (!semRegistro) {
            Texto(f, QStringLiteral("lblInstrucoes") + s,
                  avalista ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                            "responsabilidade do Sacador/Avalista.)")
                           : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                            "responsabilidade do beneficiário.)"));
        }
        Texto(f, QStringLiteral("txtDataDocumento") + s, FormataDataBoleto(t.DataDocumento));
        Texto(f, QStringLiteral("txtNumeroDocumento") + s, t.NumeroDocumento);
        const QString nomeCip = s == u"2" ? QStringLiteral("txtCip2") : QStringLiteral("txtCIP") + s;
        if (f.TemControle(nomeCip)) Texto(f, nomeCip, cip);
        Texto(f, QStringLiteral("txtEspecieDocumento") + s,
              semRegistro ? QString() : generico && banco == u"399" ? QStringLiteral("PD") : especie);
        Texto(f, QStringLiteral("txtAceite") + s,
              semRegistro ? QString() : t.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N"));
        Texto(f, QStringLiteral("txtDataProcessamento") + s, semRegistro ? QString() : hoje);
        Texto(f, QStringLiteral("txtNossoNumero") + s, nossoNumero);
        Texto(f, QStringLiteral("txtUsoBanco") + s, usoBanco);
        Texto(f, QStringLiteral("txtEspecieMoeda") + s, especieMoeda);
        Texto(f, QStringLiteral("txtQuantidadeMoeda") + s, {});
        Texto(f, QStringLiteral("txtValorMoeda") + s, {});
        Texto(f, QStringLiteral("txtValorDocumento") + s, valorDocumento);
        Texto(f, QStringLiteral("txtInstrucoes") + s, instrucoes.join(u'\n'));
        if (generico && banco == u"341" && t.CobrancaRegistrada == 0) {
            // Unregistered collection of bank 341 leaves the wallet and the value boxes blank.
            for (const char* c : {"txtCarteira", "txtDescontoAbatimento", "txtValorCobrado", "txtOutrosAcrescimos",
                                  "lblOutrasDeducoes", "lblOutrosAcrescimos"})
                Texto(f, QString::fromLatin1(c) + s, {});
        } else {
            Texto(f, QStringLiteral("txtCarteira") + s,
                  generico && banco == u"033" && t.Carteira == u"101" ? QStringLiteral("RCR") : carteira);
            Valores(f, s, t);
        }
        Texto(f, QStringLiteral("txtOutrasDeducoes") + s, {});
        Texto(f, QStringLiteral("txtMoraMulta") + s, {});
        Sacado(f, s, t);
        const bool semBaixa = semRegistro || (generico && banco == u"399" && t.CobrancaRegistrada == 0);
        Texto(f, QStringLiteral("txtCodigoBaixa") + s, semBaixa ? QString() : nossoNumero);
        if (s != u"2") Avalista(f, s, t);
        if (semRegistro) Texto(f, (s.isEmpty() ? QStringLiteral("txtParcela") : QStringLiteral("txtParcela") + s), t.Parcela);
    };

    // 5. Payer's receipt, with the typeable line when the beneficiary asks for it (bank 104
    // always, in its header; the unregistered form never).
    caixas(QString());
    if (forma == FormaBoleto::B104) {
        Texto(f, QStringLiteral("txtLinhaDigitavel4"), t.CodigoBarra().LinhaDigitavel());
    } else {
        const bool linhaNoRecibo = !semRegistro && t.Cedente.LinhaDigitavelRecibPagador == u"1";
        Texto(f, QStringLiteral("txtLinhaDigitavel"), linhaNoRecibo ? t.CodigoBarra().LinhaDigitavel() : QString());
        Texto(f, QStringLiteral("lblReciboPagador"), linhaNoRecibo ? QStringLiteral("Recibo Pagador") : QString());
        Mostra(f, QStringLiteral("lblReciboPagador"), linhaNoRecibo);
        Mostra(f, QStringLiteral("lblReciboSacado"), !linhaNoRecibo);
    }
    if (semRegistro) {
        Texto(f, QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), t.Cedente.Endereco.Rua);
        Texto(f, QStringLiteral("txtCedenteCEPEstado"), t.Cedente.Endereco.Complemento);
    }

    // 6. Registration sheet.
    f.QRFichaRegistro.enabled = t.ImprimeFichaRegistro == tSim;
    if (f.QRFichaRegistro.enabled) caixas(QStringLiteral("2"));

    // The ASBACE key of bank 021 is what the title holds now: the receipt's typeable line (or the
    // caller) read the barcode, which sets it.
    if (forma == FormaBoleto::B021)
        for (const char* n : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"})
            Texto(f, QString::fromLatin1(n), QStringLiteral("CHAVE ASBACE: ") + t.ChaveASBACE);

    // 7. Compensation sheet: typeable line and bars.
    caixas(QStringLiteral("3"));
    f.CodigoBarras = t.CodigoBarra();
    Texto(f, QStringLiteral("txtLinhaDigitavel3"), f.CodigoBarras.LinhaDigitavel());
}

void PreencheBoleto(TgbTitulo& titulo, TBoleto& form) { PreencheFormulario(titulo, form, FormaBoleto::Generico); }

} // namespace tulva::boleto
