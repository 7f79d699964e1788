#pragma once

#include "layouts/base/Bloco.h"
#include "layouts/base/RotinasNota.h"

#include <QDate>
#include <QString>

#include <functional>

namespace tulva::manual_notes {
class TF_Rel_Nota_Avulsa_Certificado_Inspecao;
}

namespace tulva::layouts::certificates {

using FormularioCertificado = manual_notes::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The state of one certificate while it prints: the page's first row line, the current line
// (nota.linha), the line of the last row printed, the page sums and the texts the blocks read
// (nota.textos: those a layout worked out, the form's boxes, the page sums and today's date).
struct EstadoCertificado {
    EstadoNota nota;
    int primeiraLinha = 0;
    int ultimaLinha = 0;
    double peso = 0, quantidade = 0;
    // The first row's consignee and destination, handed to the form after each row.
    QString consignatario, destino;
    int linha() const { return nota.linha; }
};

// How the observations reach the page.
enum class Observacoes {
    // Up to three segments of `largura` characters of the memo's untrimmed text (from 1,
    // largura + 1 and 2 * largura + 1), each trimmed with its line breaks as blanks, the first when
    // the trimmed memo is longer than 1 character, the next when longer than largura and 2 *
    // largura + 1; after the closing asterisk line.
    Segmentos,
    // "OBS: " and the memo's lines joined, in lines of `largura` padded with "*", then lines of
    // `largura` asterisks down to the page's last row line; no closing asterisk line.
    Preenchidas,
    // The text T of `largura` asterisks, "Obs:" and the trimmed memo, in chunks of `largura`
    // (the last padded with "X"), placed to end on the page's last row line: after the row that
    // leaves exactly T's lines free, and after the last row down to the last row line (lines of
    // "X" once T is out; without a memo one line of asterisks); T begins again on each page.
    Reservadas,
};

// A certificate layout as the values of the one cycle every certificate of the family prints
// with: the rows from the first row line, R a page, the totals block at the foot of every page
// with that page's sums, "CONTINUA..." at a break, the closing line, the observations and the
// totals once more at the end.
struct CicloCertificado {
    int primeiraLinha = 0;
    int linhasPagina = 0;
    const Bloco* linhaProduto = nullptr; // at `item`, the current line
    // "CONTINUA...": the line of the last row printed plus `marcaDesloca`, at a column and font.
    int marcaDesloca = 0;
    int marcaColuna = 0;
    platform::FonteSet marcaFonte = comp17;
    // The closing asterisk line (Segmentos): that many at a column and font.
    int fechoAsteriscos = 0;
    int fechoColuna = 0;
    platform::FonteSet fechoFonte = normal;
    Observacoes observacoes = Observacoes::Segmentos;
    int larguraObservacoes = 126;
    int colunaObservacoes = 0;
    platform::FonteSet fonteObservacoes = comp17;
    // At a break in the observation lines (Preenchidas): the mark at the current line once the
    // totals are printed (0), at that line (above 0), or none (below 0).
    int marcaNasObservacoes = -1;
    // Before the observations (Preenchidas): a full page with a memo of at least one line ends
    // as at a break among the rows, though the memo may hold nothing to print.
    bool quebraComMemo = false;
    // At a break among the rows: the mark at the current line (the one below the page's last
    // used line) rather than below the last row's.
    bool marcaNaLinhaCorrente = false;
    // A break among the rows prints no "CONTINUA..." (the quendal guide's form has no place
    // for it).
    bool marcaNasLinhas = true;
    // The mark's column at a break after the rows, where the form puts it elsewhere than among
    // the rows (0: marcaColuna): before the closing line (Preenchidas: before the observations),
    // before the first segment, before the later ones.
    int marcaColunaFecho = 0, marcaColunaSegmento1 = 0, marcaColunaSegmentos = 0;
    // Segmentos: segment k prints when the trimmed memo is longer than k * largura (the guides'
    // rule: one character takes a line) rather than longer than 1, largura and 2 * largura + 1.
    bool segmentosPorLargura = false;
    // A page for each note: a row whose NOTAS (compared as text) differs from the page's ends the
    // page (totals, no mark). The page's note is the text "nota_pagina".
    bool paginaPorNota = false;
    // After each row the form's Consignatario_Ini, Destino_Ini (first row's) and Total_Quantidade,
    // Total_Peso (page sums) take the layout's values: for the form's footer methods.
    bool entregaAoFormulario = false;
    // Before the loop, on the first row: the texts the layout's blocks read for the whole
    // certificate.
    std::function<void(FormularioCertificado&, EstadoCertificado&)> inicio;
    // The totals block with the page's sums.
    std::function<void(FormularioCertificado&, EstadoCertificado&)> totais;
};

// Prints the form's Q_Relatorio on its RDprint1 by the cycle; the form opened the job and
// closes it. A failing field or statement leaves at once with its error.
void ImprimeCertificado(FormularioCertificado& formulario, const CicloCertificado& ciclo);

// The totals block placed from Q_Relatorio's current row and the state's texts (Bloco's contents
// `campo` and `texto`): "peso" and "quantidade" (the page sums, ",0.000" right in 15 and ",0.00"
// right in 10), "serie", "graus" (edGrau1, a blank, edGrau2), "transporte" (means " - " plate),
// "placa", "meio", "hora_lacre" (long time format; "hora_lacre_nao_zero" empty at 00:00), "lacre", "vias" ("00"), "vias_texto" (as
// shown), "dia" ("DD"), "mes" (MesExtenso), "ano" ("YY"), "ano4" ("YYYY").
void ImprimeTotais(FormularioCertificado& formulario, EstadoCertificado& estado, const Bloco& bloco);

// The date the certificate prints: the form's Hoje when set, else today.
QDate HojeDoCertificado(const FormularioCertificado& formulario);

// Whether the company prints its certificate data (Q_Verifica_Imprime_Dados'
// IMPRIME_DADOS_CERTIFICADO is 1; not read, empty or Null: no).
bool ImprimeDadosCertificado(const FormularioCertificado& formulario);

// The legal name of a company (TULVA_FIS.EMPRESA); a company that does not exist is refused.
QString RazaoSocialEmpresa(int empresa);

} // namespace tulva::layouts::certificates
