// The one print cycle of the sanitary certificates: rows, page breaks with the page's totals,
// closing line, observations and the last totals.
#include "layouts/certificates/CicloCertificado.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

// Prints sanitary certificates from the values of a CicloCertificado. ImprimeCertificado walks
// Q_Relatorio once, counts lines and sums in an EstadoCertificado, and calls the layout's totais
// at the foot of each page. ImprimeTotais is there for such a callback: it turns the sums, the
// form's boxes and the date into texts, then prints a block from them. A full page is closed only
// when more has to follow, and the sums are cleared only after its totals have printed.
QDate HojeDoCertificado(const FormularioCertificado& formulario)
{
    return formulario.Hoje.isValid() ? formulario.Hoje : QDate::currentDate();
}

bool ImprimeDadosCertificado(const FormularioCertificado& f)
{
    // The order of the tests matters: the field is read only once the dataset is known to be open
    // and to hold a row.
    const platform::Query& d = *f.Q_Verifica_Imprime_Dados;
    return d.active() && !d.isEmpty() && !d.field(u"IMPRIME_DADOS_CERTIFICADO"_s).isNull()
           && d.field(u"IMPRIME_DADOS_CERTIFICADO"_s).asInteger() == 1;
}

QString RazaoSocialEmpresa(int empresa)
{
    platform::Query q(frame::DataModule_Library->Data_Base);
    q.setSql(u"SELECT razao_social FROM tulva_fis.empresa WHERE codigo_empresa = :EMPRESA"_s);
    q.bind(u"EMPRESA"_s, empresa);
    q.open();
    // Tested before the field is read, so an unknown company reaches the caller as an error, never
    // as a name.
    if (q.isEmpty()) throw platform::Error(u"Empresa %1 não cadastrada."_s.arg(empresa));
    return q.field(u"RAZAO_SOCIAL"_s).asString();
}

// Each call overwrites its own keys in nota.textos and leaves others, such as nota_pagina, alone.
// It has to run while e.peso and e.quantidade still hold the page's sums. An empty block just
// refreshes the texts, as the observation area layouts use it.
void ImprimeTotais(FormularioCertificado& f, EstadoCertificado& e, const Bloco& bloco)
{
    QHash<QString, QString>& t = e.nota.textos;
    t[u"peso"_s] = frame::AlinhaDireita(platform::formatFloat(u",0.000"_s, e.peso), 15);
    t[u"quantidade"_s] = frame::AlinhaDireita(platform::formatFloat(u",0.00"_s, e.quantidade), 10);
    t[u"serie"_s] = f.edSerie->text();
    t[u"graus"_s] = f.edGrau1->text() + u' ' + f.edGrau2->text();
    t[u"meio"_s] = f.edMeioTransporte->text();
    t[u"placa"_s] = f.edPlaca->text();
    t[u"transporte"_s] = f.edMeioTransporte->text() + u" - "_s + f.edPlaca->text();
    const QTime hora = f.AdrockDateTimeEdit3->time();
    t[u"hora_lacre"_s] = hora.toString(u"HH:mm:ss"_s);
    t[u"hora_lacre_nao_zero"_s] = hora == QTime(0, 0) ? QString() : hora.toString(u"HH:mm:ss"_s);
    t[u"lacre"_s] = f.edNumeroLacre->text();
    t[u"vias"_s] = platform::formatFloat(u"00"_s, f.edVias->value());
    t[u"vias_texto"_s] = f.edVias->text();
    const QDate hoje = HojeDoCertificado(f);
    t[u"dia"_s] = hoje.toString(u"dd"_s);
    t[u"mes"_s] = frame::MesExtenso(hoje.month());
    t[u"ano"_s] = hoje.toString(u"yy"_s);
    t[u"ano4"_s] = hoje.toString(u"yyyy"_s);
    ImprimeBloco(f.RDprint1, bloco, Contexto{*f.Q_Relatorio, e.nota});
}

void ImprimeCertificado(FormularioCertificado& f, const CicloCertificado& c)
{
    platform::Query& q = *f.Q_Relatorio;
    platform::MatrixPrinter& p = f.RDprint1;
    EstadoCertificado e;
    e.primeiraLinha = c.primeiraLinha;
    e.nota.linha = c.primeiraLinha;
    q.first();
    e.consignatario = q.field(u"CONSIGNATARIO"_s).asString();
    e.destino = q.field(u"DESTINO"_s).asString();
    if (c.inicio) c.inicio(f, e);
    int& L = e.nota.linha;
    const int F = c.primeiraLinha, R = c.linhasPagina;

    // The page ends when it holds R lines: its totals, then the mark (on the last row's line by
    // default), a new page and the sums from zero.
    const auto quebra = [&](bool marca, int linhaMarca, int colunaMarca = 0) {
        if (L - F != R) return;
        c.totais(f, e);
        // Taken before L goes back to F, or the mark would land at the top.
        if (marca && linhaMarca < 0) linhaMarca = L;
        L = F;
        if (marca) p.ImpF(linhaMarca, colunaMarca ? colunaMarca : c.marcaColuna, u"CONTINUA..."_s, c.marcaFonte);
        p.Novapagina();
        e.peso = 0;
        e.quantidade = 0;
        // The form's footer prints the next page's sums from these: a page that gets no row
        // (observations only) shows zero, not the page before's.
        if (c.entregaAoFormulario) {
            f.Total_Quantidade = 0;
            f.Total_Peso = 0;
        }
    };
    const auto quebraNasLinhas = [&](int colunaMarca = 0) {
        // The two places differ when observations follow the rows: with F = 10, 17 rows and 3
        // reserved lines, ultimaLinha is 26 while L is 30.
        quebra(c.marcaNasLinhas, c.marcaNaLinhaCorrente ? -1 : e.ultimaLinha + c.marcaDesloca, colunaMarca);
    };

    const QString memo = f.Memo1->toPlainText();
    const int w = c.larguraObservacoes;
    // The reserved observations' text and the lines it takes (none without a memo).
    QString reservado;
    int linhasReservadas = 0;
    const auto refazReservado = [&] {
        reservado = frame::RepeteCaractere(u'*', w) + u"Obs:"_s + memo.trimmed();
        // Rounded up: with w = 126 a memo of 200 characters makes 126 + 4 + 200 = 330, which takes
        // 3 lines.
        linhasReservadas = memo.trimmed().isEmpty() ? 0 : int((reservado.size() + w - 1) / w);
    };
    const auto pedacoReservado = [&] {
        const QString pedaco = reservado.left(w).leftJustified(w, u'X');
        reservado.remove(0, w);
        p.ImpF(L, c.colunaObservacoes, frame::RemoveChar(pedaco.trimmed()), c.fonteObservacoes);
        ++L;
    };
    if (c.observacoes == Observacoes::Reservadas) refazReservado();
    QString notaPagina = q.field(u"NOTAS"_s).asString();
    e.nota.textos[u"nota_pagina"_s] = notaPagina;

    while (!q.eof()) {
        // Comes before the full-page test: if the note changes on a full page, this closes it and
        // L = F keeps quebraNasLinhas from closing another. The totals run before nota_pagina
        // moves on, so that text still names the ended note, while the query is already on the new
        // one's row.
        if (c.paginaPorNota && q.field(u"NOTAS"_s).asString() != notaPagina) {
            c.totais(f, e);
            L = F;
            p.Novapagina();
            e.peso = 0;
            e.quantidade = 0;
            notaPagina = q.field(u"NOTAS"_s).asString();
            e.nota.textos[u"nota_pagina"_s] = notaPagina;
            if (c.observacoes == Observacoes::Reservadas) refazReservado();
        }
        quebraNasLinhas();
        ImprimeBloco(p, *c.linhaProduto, Contexto{q, e.nota});
        e.quantidade += q.field(u"QUANTIDADE"_s).asFloat();
        e.peso += q.field(u"PESO"_s).asFloat();
        e.ultimaLinha = L;
        ++L;
        // With R = 20 and 3 reserved lines this fires after the 17th row and fills the page, so a
        // further row starts a new one.
        if (c.observacoes == Observacoes::Reservadas && linhasReservadas > 0 && L - F == R - linhasReservadas) {
            while (!reservado.isEmpty()) pedacoReservado();
            refazReservado();
        }
        q.next();
        if (c.entregaAoFormulario) {
            f.Consignatario_Ini = e.consignatario;
            f.Destino_Ini = e.destino;
            f.Total_Quantidade = e.quantidade;
            f.Total_Peso = e.peso;
        }
        f.VerificaDiversos();
    }

    if (c.observacoes == Observacoes::Reservadas) {
        // A page the loop has already filled is skipped, which keeps the text from printing twice;
        // so is a certificate without rows.
        if (L - F < R && L - F >= 1) {
            if (memo.trimmed().isEmpty()) {
                p.ImpF(L, c.colunaObservacoes, frame::RepeteCaractere(u'*', w), c.fonteObservacoes);
                ++L;
            } else {
                while (L - F < R) {
                    if (!reservado.isEmpty()) {
                        pedacoReservado();
                    } else {
                        p.ImpF(L, c.colunaObservacoes, frame::RepeteCaractere(u'X', w), c.fonteObservacoes);
                        ++L;
                    }
                }
            }
        }
    } else if (c.observacoes == Observacoes::Segmentos) {
        // The closing line: under a memo, or on a page with room left (an exactly full page
        // without a memo ends as it is).
        if (!memo.isEmpty() || L - F < R) {
            quebraNasLinhas(c.marcaColunaFecho);
            if (L != F) {
                p.ImpF(L, c.fechoColuna, frame::RepeteCaractere(u'*', c.fechoAsteriscos), c.fechoFonte);
                ++L;
            }
        }
        const int n = memo.trimmed().size();
        // Each limit is the length the trimmed memo must exceed for that segment. With w = 126 and
        // 253 characters, the limits 1, 126, 253 stop after two segments, while 0, 126, 252 let
        // the third print. Nothing past the third segment is printed.
        const int limites[] = {c.segmentosPorLargura ? 0 : 1, w, c.segmentosPorLargura ? 2 * w : 2 * w + 1};
        for (int k = 0; k < 3; ++k) {
            if (n <= limites[k]) break;
            quebraNasLinhas(k == 0 ? c.marcaColunaSegmento1 : c.marcaColunaSegmentos);
            const QString segmento = frame::RemoveChar(memo.mid(k * w, w).trimmed());
            p.ImpF(L, c.colunaObservacoes, segmento, c.fonteObservacoes);
            ++L;
        }
    } else {
        if (c.quebraComMemo && !memo.isEmpty()) quebraNasLinhas(c.marcaColunaFecho);
        QString texto = frame::JuntaLinhas(memo.trimmed());
        if (!texto.isEmpty()) texto = u"OBS: "_s + texto;
        while (!texto.isEmpty()) {
            quebra(c.marcaNasObservacoes >= 0, c.marcaNasObservacoes > 0 ? c.marcaNasObservacoes : -1);
            // With w = 126 a text of 305 characters gives two full lines and one of 53 padded with
            // 73 asterisks.
            p.ImpF(L, c.colunaObservacoes, texto.left(w).leftJustified(w, u'*'), c.fonteObservacoes);
            texto.remove(0, w);
            ++L;
        }
        while (L - F < R) {
            p.ImpF(L, c.colunaObservacoes, frame::RepeteCaractere(u'*', w), c.fonteObservacoes);
            ++L;
        }
    }
    // The last page is still open here, even when full, so its totals print once and without the
    // mark.
    c.totais(f, e);
}

} // namespace tulva::layouts::certificates
