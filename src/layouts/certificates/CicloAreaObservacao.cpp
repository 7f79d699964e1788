// The cycle of the forms with an observation area: the page plan worked out from the rows' count
// and the observation's lines, then printed row by row with each page's totals.
#include "layouts/certificates/CicloAreaObservacao.h"

#include "frame/Texto.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

QStringList PedacosObservacao(const QString& memo, int largura)
{
    // A text past the area's lines is cut there: its area stays on the page and the closing
    // loop ends.
    const QString t = memo.trimmed().left(kMaximoLinhasObservacao * largura);
    QStringList pedacos;
    for (qsizetype i = 0; i < t.size(); i += largura) pedacos << manual_notes::RemoveChar(t.mid(i, largura).trimmed());
    return pedacos;
}

std::vector<PaginaArea> PlanoArea(int m, int R, int k)
{
    std::vector<PaginaArea> paginas(1);
    int L = 0;      // the current line's offset from F
    int proximo = 0; // the next observation piece; none left once it reaches k
    const auto quebra = [&](PaginaArea::Fim fim) {
        paginas.back().fim = fim;
        paginas.emplace_back();
        L = 0;
    };
    const auto observacao = [&] {
        // Once the text is out the lines below it stay blank.
        if (proximo < k) paginas.back().linhas.push_back({L, LinhaArea::Observacao, proximo++});
        ++L;
    };
    for (int n = 0; n < m;) {
        if (L == R) quebra(PaginaArea::QuebraLinhas);
        paginas.back().linhas.push_back({L, LinhaArea::Produto, n});
        ++L;
        ++n;
        // The first page's last row before the area: the observation right below it.
        if (n == R - k && proximo < k)
            while (L < R) observacao();
    }
    // The observation again on the last page, unless it just followed the rows there.
    if (m != R - k) proximo = 0;
    const int O = R - 1 - k; // the last line that may be struck out
    while (proximo < k || L < R) {
        if (L == R) quebra(PaginaArea::QuebraObservacao);
        if (L <= O) {
            paginas.back().linhas.push_back({L, LinhaArea::Risco});
            ++L;
        } else {
            observacao();
        }
    }
    paginas.back().fim = PaginaArea::Final;
    return paginas;
}

namespace {

// The totals block's items at their places, from the row under the cursor, the form's boxes and
// the page's sums; the consignee and shipper are the first row's.
void ImprimeTotaisArea(FormularioCertificado& f, EstadoCertificado& e, const QString& embarcador, const GeometriaArea& g,
                       const PosicoesTotais& p, const RegrasTotais& r)
{
    // The family's texts (sums, series, seal time, copies, date) by its one rule.
    static const Bloco kSemCampos = std::initializer_list<CampoBloco>{};
    ImprimeTotais(f, e, kSemCampos);
    const QHash<QString, QString>& t = e.nota.textos;
    const platform::Query& q = *f.Q_Relatorio;
    const auto campo = [&q](const QString& nome) { return q.field(nome).asString(); };

    const QString serie = f.edSerie->text();
    const QString sifDigitado = f.EdtSif->text();
    const QString sif = !r.sifDaLinha && !sifDigitado.trimmed().isEmpty() ? sifDigitado : campo(u"SIF"_s);
    const QString meio = f.edMeioTransporte->text();
    QString hora = t.value(u"hora_lacre_nao_zero"_s);
    if (hora.isEmpty() && r.horaZero) hora = QString::fromUtf8(r.horaZero);

    const struct {
        const Lugar& lugar;
        QString texto;
        platform::FonteSet fonte;
    } itens[] = {
        {p.notas, campo(u"NOTAS"_s), comp17},
        {p.serie, r.serieUmComoTres && serie == u"1"_s ? u"3"_s : serie, comp17},
        {p.peso, t.value(u"peso"_s), comp17},
        {p.quantidade, t.value(u"quantidade"_s), comp17},
        {p.graus, f.edGrau1->text() == u"0"_s ? QString() : t.value(u"graus"_s), comp17},
        {p.pontoEmbarque, campo(u"PONTO_EMBARQUE"_s), comp17},
        {p.remetente, campo(u"REMETENTE"_s), comp17},
        {p.firma, r.firma ? platform::setting(QString::fromUtf8(r.firma)) : campo(u"MARCA"_s), comp17},
        {p.consignatario, e.consignatario, comp17},
        {p.sif, u"SIF - "_s + sif, comp17},
        {p.embarcador, embarcador, comp17},
        {p.transporte, meio.isEmpty() ? u"ROD: "_s + f.edPlaca->text() : meio, comp17},
        {p.destino, campo(u"DESTINO"_s), comp17},
        {p.horaLacre, hora, comp17},
        {p.lacre, t.value(u"lacre"_s), comp17},
        {p.vias, t.value(u"vias"_s), comp17},
        {p.local, frame::AlinhaDireita(campo(u"PONTO_EMBARQUE"_s), 30), p.fonteData},
        {p.dia, t.value(u"dia"_s), p.fonteData},
        {p.mes, t.value(u"mes"_s), p.fonteData},
        {p.ano, t.value(r.anoDoisDigitos ? u"ano"_s : u"ano4"_s), p.fonteData},
    };
    for (const auto& i : itens)
        if (i.lugar.linha > 0 && !i.texto.isEmpty()) f.RDprint1.ImpF(i.lugar.linha, i.lugar.coluna + g.desloca, i.texto, i.fonte);
}

} // namespace

void ImprimeLeiauteArea(FormularioCertificado& f, const LeiauteArea& leiaute)
{
    const GeometriaArea& g = f.VerificaProdutoComestivelNaoComestivel() == 1 ? leiaute.comestivel : leiaute.outros;
    platform::Query& q = *f.Q_Relatorio;
    platform::MatrixPrinter& p = f.RDprint1;
    EstadoCertificado e;
    platform::firstRow(q);
    e.consignatario = q.field(u"CONSIGNATARIO"_s).asString();
    const QString embarcador = q.field(u"EMBARCADOR"_s).asString();

    const QStringList pedacos = PedacosObservacao(f.Memo1->toPlainText(), g.largura);
    const std::vector<PaginaArea> plano = PlanoArea(int(platform::rowCount(q)), g.linhasPagina, int(pedacos.size()));
    const int F = g.primeiraLinha, C = g.desloca;
    const ColunasLinha& c = g.linha;
    for (const PaginaArea& pagina : plano) {
        for (const LinhaArea& l : pagina.linhas) {
            const int linha = F + l.deslocamento;
            switch (l.tipo) {
            case LinhaArea::Produto:
                if (c.codigo) p.ImpF(linha, c.codigo + C, q.field(u"CODIGO_PRODUTO_SIF"_s).asString(), comp17);
                p.ImpF(linha, c.descricao + C, q.field(u"DESCRICAO"_s).asString(), comp17);
                p.ImpF(linha, c.peso + C,
                       frame::AlinhaDireita(platform::formatFloat(u",0.000"_s, q.field(u"PESO"_s).asFloat()), 15), comp17);
                p.ImpF(linha, c.quantidade + C,
                       frame::AlinhaDireita(platform::formatFloat(u",0.00"_s, q.field(u"QUANTIDADE"_s).asFloat()), 10), comp17);
                p.ImpF(linha, c.volume + C, q.field(u"NATUREZA_VOLUME"_s).asString(), comp17);
                e.quantidade += q.field(u"QUANTIDADE"_s).asFloat();
                e.peso += q.field(u"PESO"_s).asFloat();
                platform::nextRow(q);
                f.VerificaDiversos();
                break;
            case LinhaArea::Risco:
                p.ImpF(linha, g.colunaRisco + C, frame::RepeteCaractere(u'x', g.largura), comp17);
                break;
            case LinhaArea::Observacao:
                if (!pedacos[l.indice].isEmpty()) p.ImpF(linha, g.colunaObservacao + C, pedacos[l.indice], comp17);
                break;
            }
        }
        const PosicoesTotais* totais = &g.totais;
        if (pagina.fim == PaginaArea::QuebraLinhas && g.totaisQuebraLinhas) totais = g.totaisQuebraLinhas;
        if (pagina.fim == PaginaArea::QuebraObservacao && g.totaisQuebraObservacao) totais = g.totaisQuebraObservacao;
        ImprimeTotaisArea(f, e, embarcador, g, *totais, leiaute.regras);
        if (pagina.fim != PaginaArea::Final) {
            p.Novapagina();
            e.peso = 0;
            e.quantidade = 0;
        }
    }
}

} // namespace tulva::layouts::certificates
