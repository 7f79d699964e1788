#pragma once

#include "platform/printing/MatrixPage.h"

#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

namespace tulva::platform {
class Dataset;
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

struct EstadoNota;

// A pre-printed layout's block is its position table: one line a printed field, the line, the
// column, the font set and the content, as the form's table lists them.
//
//   const Bloco kCabecalho = {
//       {9,  1,  comp17, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
//       {12, 96, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
//       {item, 145, padrao, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0.0"))},
//   };
//
// ImprimeBloco places every line whose content is not empty; nothing is measured: a content is
// padded or cut to its width by its own terms, and a text without a cut runs on into whatever
// follows it on the form.

// What a content reads: the current row of the dataset the block is printed from, the note's
// running state and the form number.
struct Contexto {
    const platform::Dataset& linha;
    const EstadoNota& estado;
    double numeroFormulario = 0;
};

using Conteudo = std::function<QString(const Contexto&)>;
using Condicao = std::function<bool(const Contexto&)>;

// A shaping step applied to a content's text; steps chain with "|", left to right.
using Ajuste = std::function<QString(const QString&)>;
Ajuste operator|(Ajuste primeiro, Ajuste depois);
Ajuste corte(int n);            // characters 1 to n
Ajuste retRec(int largura);     // blanks in front up to the width (RetRec, PreencheBrancos)
Ajuste retZero(int largura);    // zeros in front up to the width (RetZero)
Ajuste alinhaDireita(int n);    // AlinhaDireita
Ajuste alinhaEsquerda(int n);   // AlinhaEsquerda

// The column's value as its field's text: numbers in their shortest form with the decimal comma,
// dates dd/mm/yyyy, Null as nothing.
Conteudo campo(const char* nome, Ajuste ajuste = {});
// The column's number through a picture mask (platform::formatFloat); Null reads 0.
Conteudo mascara(const char* nome, const char* mascara, Ajuste ajuste = {});
Conteudo literal(const char* texto);
// The column as a CNPJ or CPF by the row's TIPO_PESSOA (Documento); the layout's fixed text for a
// foreign recipient ("E").
Conteudo documento(const char* nome, const char* estrangeiro);
// The same on a form without a foreign case: a recipient that is not "J" takes the CPF's pattern.
Conteudo documento(const char* nome);
// The column as a CFOP (Cfop): its first digit, a point and the rest.
Conteudo cfop(const char* nome, Ajuste ajuste = {});
// A tax rate in whole percent: the mask `mascaraNula` over 0 when the column is null ("###%"
// prints "%"), else the rate rounded to a whole number and a percent sign ("0%": 12 prints 12%).
Conteudo aliquotaInteira(const char* nome, const char* mascaraNula, Ajuste ajuste = {});
// The form number through a picture mask.
Conteudo numeroFormulario(const char* mascara);
// A text the layout worked out for this note (EstadoNota::textos), for a value no row holds.
Conteudo texto(const char* nome, Ajuste ajuste = {});
// One content after the other.
Conteudo operator+(Conteudo a, Conteudo b);
// `entao` when the condition holds, else `senao` (nothing when none is given).
Conteudo quando(Condicao condicao, Conteudo entao, Conteudo senao = {});

// Conditions over the row and the note.
Condicao naoZero(const char* nome);       // the column's number is not 0 (Null is 0)
Condicao maiorQueZero(const char* nome);
bool estrangeiro(const Contexto& contexto); // TIPO_PESSOA is "E"
bool semSuframa(const Contexto& contexto);  // the note's SUFRAMA flag is off

// The line of a field: a line of the page, or `item`, the note's current line.
struct Linha {
    constexpr Linha(int n) : numero(n) {}
    static constexpr Linha corrente() { return Linha(0); }
    int numero; // 0: the current line
};
inline constexpr Linha item = Linha::corrente();

// The fonts of the tables' Font column: `padrao` is the page's default font (Imp), the others
// the set ImpF is given.
inline const platform::FonteSet padrao{};
inline const platform::FonteSet negrito{platform::TipoFonte::negrito};
inline const platform::FonteSet italico{platform::TipoFonte::italico};
inline const platform::FonteSet sublinhado{platform::TipoFonte::sublinhado};
inline const platform::FonteSet expandido{platform::TipoFonte::expandido};
inline const platform::FonteSet normal{platform::TipoFonte::normal};
inline const platform::FonteSet comp12{platform::TipoFonte::comp12};
inline const platform::FonteSet comp15{platform::TipoFonte::comp15};
inline const platform::FonteSet comp17{platform::TipoFonte::comp17};
inline const platform::FonteSet comp20{platform::TipoFonte::comp20};

// A column "ending at C" (terminaEm(C)): the text stands so that its last character is at
// column C, whatever its width.
constexpr int terminaEm(int coluna) { return -coluna; }

struct CampoBloco {
    Linha linha;
    int coluna; // the first column, or terminaEm(C)
    platform::FonteSet fonte;
    Conteudo conteudo;
};

class Bloco {
public:
    Bloco(std::initializer_list<CampoBloco> campos) : campos_(campos) {}
    // A sister form's block: the lines given take the place of this block's lines at the same
    // (line, column), and lines at new places are added; a line given without content removes
    // the one it stands on.
    Bloco trocando(std::initializer_list<CampoBloco> novos) const;
    // A sister form whose fields stand elsewhere: each field found at (linha, coluna) of this
    // block goes to (paraLinha, paraColuna), its font and content kept (the moves read this
    // block's places, so a field may move to where another moved from).
    struct Movimento {
        Linha linha;
        int coluna;
        Linha paraLinha;
        int paraColuna;
    };
    Bloco movendo(std::initializer_list<Movimento> movimentos) const;
    // A sister form whose absolute lines stand `linhas` lower (negative: higher); item lines stay.
    Bloco deslocando(int linhas) const;
    // A sister form that prints every line in one font.
    Bloco comFonte(platform::FonteSet fonte) const;
    const std::vector<CampoBloco>& campos() const { return campos_; }

private:
    explicit Bloco(std::vector<CampoBloco> campos) : campos_(std::move(campos)) {}
    std::vector<CampoBloco> campos_;
};

// Places the block's fields whose content is not empty, the item lines at the note's current line.
void ImprimeBloco(platform::MatrixPrinter& impressora, const Bloco& bloco, const Contexto& contexto);

} // namespace tulva::layouts
