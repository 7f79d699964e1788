#pragma once

#include "layouts/certificates/CicloCertificado.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tulva::layouts::certificates {

// The forms that keep an observation area at the foot of the product lines: the certificates
// and full-form transit guides of the duvesca plants and their sisters. A layout is a
// LeiauteArea: two geometries (edible products or not, chosen by the form's edible check of the
// note's key, a note with any edible product edible) and the rules of its totals block.
//
// The cycle: the rows from line F, R a page; the observation (the trimmed memo in pieces of W,
// at most kMaximoLinhasObservacao) on the page's last k lines; every free line above the area
// struck out with W "x"; the observation on the first page when its rows reach R - k and again on
// the last page; pages added while observation text is left (their totals zero); the totals block
// at the foot of every page with that page's sums.

// A place of the form: line and column (before the geometry's shift); line 0: not printed.
struct Lugar {
    int linha = 0, coluna = 0;
};

// Where a totals block prints its items, one member an item (contents and formats are the rules
// of ImprimeTotaisArea).
struct PosicoesTotais {
    Lugar notas, serie, peso, quantidade, graus;
    Lugar pontoEmbarque, remetente;
    Lugar firma, consignatario;
    Lugar sif, embarcador;
    Lugar transporte, destino;
    Lugar horaLacre, lacre;
    Lugar vias;
    Lugar local, dia, mes, ano;
    platform::FonteSet fonteData = comp17; // the place-and-date line
};

// The columns of a product line (before the shift); codigo 0: no product code.
struct ColunasLinha {
    int codigo = 0, descricao = 0, peso = 0, quantidade = 0, volume = 0;
};

// One geometry: F, R, the column shift C, the width W of an observation and of a strike-out
// line, the row's columns, the strike-out and observation columns, the totals block; at a break
// among the rows and at a break among the observation lines a variant block may stand instead.
struct GeometriaArea {
    int primeiraLinha = 0;
    int linhasPagina = 0;
    int desloca = 0;
    int largura = 120;
    ColunasLinha linha;
    int colunaRisco = 0, colunaObservacao = 0;
    PosicoesTotais totais;
    const PosicoesTotais* totaisQuebraLinhas = nullptr;
    const PosicoesTotais* totaisQuebraObservacao = nullptr;
};

// What the totals block prints beyond its places.
struct RegrasTotais {
    // The setting holding the firm text (an establishment's short name); nullptr: the row's MARCA.
    const char* firma = nullptr;
    // A typed series of exactly "1" prints "3".
    bool serieUmComoTres = false;
    // The S.I.F. line always from the row's SIF, whatever EdtSif holds.
    bool sifDaLinha = false;
    // The text at the seal time's place when the time is 00:00 (nullptr: nothing).
    const char* horaZero = nullptr;
    // The year "YY" rather than "YYYY".
    bool anoDoisDigitos = false;
};

struct LeiauteArea {
    GeometriaArea comestivel;
    GeometriaArea outros;
    RegrasTotais regras;
};

inline constexpr int kMaximoLinhasObservacao = 8;

// The observation pieces of a memo: the trimmed text cut in pieces of `largura`, each trimmed
// with its line breaks as blanks; at most kMaximoLinhasObservacao pieces (the rest of a longer
// text is not printed). k is the number of pieces.
QStringList PedacosObservacao(const QString& memo, int largura);

// The pages the cycle prints for m rows, R lines a page and k observation lines, each line by
// its offset from F: a product (its index among the rows), a strike-out line or an observation
// piece (its index); and how the page ends.
struct LinhaArea {
    enum Tipo { Produto, Risco, Observacao };
    int deslocamento;
    Tipo tipo;
    int indice = 0;
    bool operator==(const LinhaArea&) const = default;
};
struct PaginaArea {
    enum Fim { QuebraLinhas, QuebraObservacao, Final };
    std::vector<LinhaArea> linhas;
    Fim fim = Final;
    bool operator==(const PaginaArea&) const = default;
};
std::vector<PaginaArea> PlanoArea(int linhas, int linhasPagina, int linhasObservacao);

// Prints the form's Q_Relatorio by the layout; the form opened the job and closes it. A note
// without registered products is refused by the form's edible check before anything prints.
void ImprimeLeiauteArea(FormularioCertificado& formulario, const LeiauteArea& leiaute);

} // namespace tulva::layouts::certificates
