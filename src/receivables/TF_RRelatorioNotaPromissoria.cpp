// The promissory note of receivable titles, and the " *" fill of its lines in words.
#include "receivables/TF_RRelatorioNotaPromissoria.h"

#include "frame/Digitos.h"
#include "frame/Texto.h"
#include "platform/Connection.h"
#include "platform/Field.h"

#include <QDate>
#include <QSet>
#include <QStringList>

namespace tulva::receivables {

using platform::BandKind;
using platform::ReportBand;
using platform::ReportElement;
using platform::ReportFont;

namespace {

// One row per note and title it stands for (a note without any: one row, the title columns
// empty), the notes in key order and each note's titles together.
const char* const kSqlRelatorio = R"(
SELECT /*PRG# 4050*/ t.sequencial_titulo_receber, to_char(t.data_vencimento, 'DD') AS dia_vencimento,
       t.data_vencimento, to_char(t.data_vencimento, 'YYYY') AS ano_vencimento, t.numero_titulo, t.valor,
       e.razao_social AS razao_social_empresa, e.cgc AS cgc_empresa, concat(e.cidade, '/', e.uf) AS cidade_uf,
       c.razao_social AS razao_social_cliente, c.cpf_cnpj AS cgc_cliente, concat('RG: ', c.inscricao_estadual) AS rg_cliente,
       concat(c.endereco, ' ', c.numero, ' - ', c.bairro, ' - ', c.cidade, '/', c.uf) AS endereco_cliente,
       concat(e.cidade, '/', e.uf, ', ', to_char(t.data_emissao, 'DD/MM/YYYY')) AS data_emissao,
       rt.numero_titulo AS numero_titulo_referente, rt.valor AS valor_titulo_referente, r.valor_liquido AS valor_liquidado
  FROM tulva_fin.titulo_receber t
  JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  JOIN tulva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  LEFT JOIN (tulva_fin.link_recebimento_nota l
             JOIN tulva_fin.recebimento_titulo r ON r.id_recebimento_titulo = l.id_recebimento_titulo
             JOIN tulva_fin.titulo_receber rt ON rt.sequencial_titulo_receber = r.sequencial_titulo_receber)
         ON l.sequencial_titulo_receber = t.sequencial_titulo_receber
 WHERE t.sequencial_titulo_receber IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 0)
 ORDER BY t.sequencial_titulo_receber, l.id_link_recebimento_nota)";

constexpr int kAsteriscosTexto = 300;
constexpr int kAsteriscosLinha = 80;
const QString kAsterisco = QStringLiteral(" *");

// The longest start of a text that fits; at least one character, so a line always moves on.
qsizetype cabe(const QString& texto, double largura, const std::function<double(const QString&)>& mede)
{
    qsizetype n = texto.size();
    while (n > 1 && mede(texto.left(n)) > largura) --n;
    return n;
}

QString preenche(QString linha, double largura, const std::function<double(const QString&)>& mede)
{
    for (int i = 0; i < kAsteriscosLinha; ++i) {
        const QString mais = linha + kAsterisco;
        if (mede(mais) > largura) break;
        linha = mais;
    }
    return linha;
}

ReportFont fonte(double tamanho = 10, bool negrito = false)
{
    ReportFont f;
    f.size = tamanho;
    f.bold = negrito;
    return f;
}

QString comMascara(const QVariant& v) { return platform::isNull(v) ? QString() : platform::formatNumber(QStringLiteral(",0.00"), v.toDouble()); }

} // namespace

LinhasComAsteriscos PreencheComAsteriscos(const QString& texto, double largura1, double largura2,
                                          const std::function<double(const QString&)>& mede)
{
    const QString resto = texto + kAsterisco.repeated(kAsteriscosTexto);
    // Word wrap as a memo of the first line's width does it, for the first two lines.
    QStringList linhas;
    QString linha;
    QStringList palavras = resto.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < palavras.size() && linhas.size() < 2;) {
        const QString candidata = linha.isEmpty() ? palavras[i] : linha + u' ' + palavras[i];
        if (mede(candidata) <= largura1) {
            linha = candidata;
            ++i;
        } else if (linha.isEmpty()) {
            // A word wider than the line is broken where it stops fitting.
            const qsizetype n = cabe(palavras[i], largura1, mede);
            linhas << palavras[i].left(n);
            palavras[i] = palavras[i].mid(n);
        } else {
            linhas << linha;
            linha.clear();
        }
    }
    if (linhas.size() < 2 && !linha.isEmpty()) linhas << linha;
    while (linhas.size() < 2) linhas << QString();
    LinhasComAsteriscos r;
    r.linha1 = preenche(linhas[0], largura1, mede);
    // The second line's label may be narrower than the width the text was wrapped at: what it
    // cannot show is cut.
    QString segunda = linhas[1].left(cabe(linhas[1], largura2, mede));
    while (segunda.endsWith(u' ')) segunda.chop(1);
    r.linha2 = preenche(segunda, largura2, mede);
    if (mede(r.linha2) > largura2) r.linha2.clear();
    return r;
}

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(platform::Connection& banco) : banco_(banco)
{
    setTitulo(QStringLiteral("Nota Promissória"));
    paperMm = QSizeF(210.08, 137.58);
    marginTop = marginBottom = marginLeft = marginRight = 10;
    printIfEmpty = true;
    QRBand2.enabled = false;
    QRBand2.height = 4;
    const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter, direita = Qt::AlignRight | Qt::AlignVCenter,
                        centro = Qt::AlignHCenter | Qt::AlignVCenter;
    const double h = Px(17);

    // The note: the group header of each title, followed by the heading of its titles' list.
    platform::ReportGroup& nota = addGroup(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    ReportBand& b = nota.header;
    b.height = Px(299 + 21);
    b.line(0, 0, Px(718), 0);
    b.line(0, 0, 0, Px(299));
    b.line(Px(718), 0, 0, Px(299));
    b.rectangle(Px(4), Px(4), Px(709), Px(290));
    const auto rotulo = [&](double top, double left, double width, const char* texto, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter,
                            ReportFont f = fonte()) -> ReportElement& {
        return b.label(Px(left), Px(top), Px(width), h, QString::fromUtf8(texto), f, a);
    };
    const auto campo = [&](double top, double left, double width, const char* nome, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter,
                           ReportFont f = fonte()) -> ReportElement& {
        ReportElement& e = b.field(Px(left), Px(top), Px(width), h, QString::fromLatin1(nome), f, a);
        e.name = QString::fromLatin1(nome);
        return e;
    };
    const auto calculado = [&](double top, double left, double width, const char* nome, std::function<QString()> texto) {
        ReportElement& e = b.label(Px(left), Px(top), Px(width), h, {}, fonte(), esquerda);
        e.name = QString::fromLatin1(nome);
        e.compute = std::move(texto);
    };
    rotulo(12, 404, 70, "Vencimento");
    campo(12, 477, 22, "DIA_VENCIMENTO", centro);
    rotulo(12, 502, 15, "de");
    calculado(12, 523, 126, "MES_VENCIMENTO", [this] {
        return frame::MesExtenso(dados_->value(QStringLiteral("DATA_VENCIMENTO")).toDate().month());
    });
    b.element(QStringLiteral("MES_VENCIMENTO")).alignment = centro;
    rotulo(12, 650, 15, "de");
    campo(12, 668, 37, "ANO_VENCIMENTO", direita);
    rotulo(45, 14, 17, "Nº", esquerda, fonte(11, true));
    campo(45, 35, 133, "NUMERO_TITULO", esquerda, fonte(11, true));
    campo(45, 568, 137, "VALOR", direita, fonte(11, true)).format = [](const QVariant& v) {
        return QStringLiteral("R$") + comMascara(v);
    };
    rotulo(75, 14, 36, "Ao (s)");
    calculado(75, 54, 649, "Linha1ExtensoData", [this] { return data_.linha1; });
    rotulo(80, 56, 649, "").text = QString(200, u'.');
    calculado(96, 14, 380, "Linha2ExtensoData", [this] { return data_.linha2; });
    rotulo(101, 13, 381, "").text = QString(120, u'.');
    rotulo(97, 400, 305, "pagarei por esta única via de NOTA PROMISSÓRIA", direita);
    rotulo(117, 14, 15, "ao");
    campo(117, 34, 369, "RAZAO_SOCIAL_EMPRESA");
    rotulo(117, 414, 64, "CPF/CNPJ");
    campo(117, 488, 201, "CGC_EMPRESA");
    rotulo(144, 14, 170, "ou à sua ordem, a quantia de");
    calculado(144, 192, 513, "Linha1ValorExtenso", [this] { return valor_.linha1; });
    calculado(165, 14, 691, "Linha2ValorExtenso", [this] { return valor_.linha2; });
    rotulo(189, 14, 254, "em moeda corrente deste país, pagável em ");
    campo(189, 275, 427, "CIDADE_UF");
    campo(223, 435, 266, "DATA_EMISSAO", centro);
    rotulo(225, 14, 57, "Emitente:");
    campo(225, 74, 341, "RAZAO_SOCIAL_CLIENTE");
    rotulo(244, 14, 68, "CPF/CNPJ:");
    campo(244, 88, 155, "CGC_CLIENTE");
    campo(244, 248, 168, "RG_CLIENTE");
    b.line(Px(436), Px(263), Px(265), 0);
    rotulo(265, 14, 60, "Endereço:");
    campo(265, 77, 339, "ENDERECO_CLIENTE");
    // The clipped guide lines: a row of full stops as wide as their labels.
    for (ReportElement& e : b.elements)
        if (e.kind == platform::ElementKind::Text && e.text.startsWith(u'.'))
            while (!e.text.isEmpty() && platform::textWidthMm(e.font, e.text) > e.rect.width()) e.text.chop(1);
    // The heading of the titles' list, in its rectangle under the note.
    b.rectangle(0, Px(299), Px(718), Px(21));
    b.label(Px(288), Px(301), Px(140), h, QStringLiteral("Número Título"), fonte(), esquerda);
    b.label(Px(440), Px(301), Px(116), h, QStringLiteral("Valor Título"), fonte(), direita);
    b.label(Px(584), Px(301), Px(116), h, QStringLiteral("Valor Liquidado"), fonte(), direita);
    b.beforePrint = [this] {
        // The day and the year in plain words, the amount with its currency words, each filled
        // with " *" to the end of both its lines (measured in the lines' own font).
        const QDate vencimento = dados_->value(QStringLiteral("DATA_VENCIMENTO")).toDate();
        const QString data = frame::NumeroPorExtenso(vencimento.day()) + QStringLiteral(" dia(s) do mês de ")
                             + frame::MesExtenso(vencimento.month()) + QStringLiteral(" do ano de ")
                             + frame::NumeroPorExtenso(vencimento.year());
        const auto mede = [](const QString& t) { return platform::textWidthMm(fonte(), t); };
        data_ = PreencheComAsteriscos(data, Px(649), Px(380), mede);
        valor_ = PreencheComAsteriscos(frame::ValorPorExtenso(dados_->value(QStringLiteral("VALOR")).toDouble()), Px(513),
                                       Px(691), mede);
        primeiraLinha_ = true;
        return true;
    };

    // One row per title the note stands for, framed left and right; the text before the list
    // only on the first.
    ReportBand& d = band(BandKind::Detail);
    d.height = Px(18);
    d.line(0, 0, 0, Px(18));
    d.line(Px(718), 0, 0, Px(18));
    ReportElement& referente = d.label(Px(20), 0, Px(260), Px(17), {}, fonte(), esquerda);
    referente.name = QStringLiteral("lblReferente");
    referente.compute = [this] {
        const bool primeira = primeiraLinha_;
        primeiraLinha_ = false;
        return primeira ? QStringLiteral("Nota Promissória referente ao(s) Título(s) :") : QString();
    };
    d.field(Px(288), 0, Px(140), Px(17), QStringLiteral("NUMERO_TITULO_REFERENTE"), fonte(), esquerda);
    d.field(Px(440), 0, Px(116), Px(17), QStringLiteral("VALOR_TITULO_REFERENTE"), fonte(), direita).format = comMascara;
    d.field(Px(584), 0, Px(116), Px(17), QStringLiteral("VALOR_LIQUIDADO"), fonte(), direita).format = comMascara;
    d.beforePrint = [this] { return !platform::isNull(dados_->value(QStringLiteral("NUMERO_TITULO_REFERENTE"))); };

    nota.footer.height = Px(8);
    nota.footer.line(0, 0, Px(718), 0);
    Q_Relatorio();
}

void TF_RRelatorioNotaPromissoria::Q_Relatorio()
{
    const platform::Result r = banco_.exec(QString::fromUtf8(kSqlRelatorio));
    dados_ = std::make_unique<platform::TableRowSource>(r);
    data = dados_.get();
    QSet<QString> chaves;
    for (int i = 0; i < r.rowCount(); ++i) chaves.insert(r.value(i, 0).toString());
    notas_ = int(chaves.size());
}

} // namespace tulva::receivables
