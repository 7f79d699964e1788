#pragma once

#include "platform/Connection.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tulva::fiscal_docs::models {

// A document model (TULVA.MODELO_DOCUMENTO): TIPO "R" a page report, any other an office document.
struct ModeloDocumento {
    qint64 id = 0;
    QString descricao, tipo, nomeArquivo;
    QByteArray modelo;
};

// One parameter row of a model (TULVA.MODELO_DOCUMENTO_PARAMETRO).
struct ParametroModelo {
    QString nome, label, tipo, valorDefault;
    int tamanho = 0;
    int ordem = 0;
    bool pesquisa = false; // PESQUISA_DESCRICAO = 1
    bool interno = false;  // PARAMETRO_INTERNO = 1: no editor, no default bound
};

// One data query of a model (MODELO_DOCUMENTO_QUERY with PESQUISA null or 0).
struct ConsultaModelo {
    qint64 id = 0;
    QString nome, sql;
    qint64 master = 0; // 0: top level
};

// The kind of editor a parameter's TIPO gives, compared without regard to case; Outro gets a
// caption and no editor.
enum class TipoParametro { Texto, Numero, Data, Lista, Outro };
TipoParametro TipoDoParametro(const QString& tipo);

// Where one parameter's row goes in the parameter box, in pixels.
struct LinhaParametro {
    int topo = 0;          // the row's top; its caption 3 pixels lower
    int largura = 0;       // the editor's width (TAMANHO)
    int altura = 0;        // the editor's height: 50 for a list, else the edit's own (0)
    bool botao = false;    // a lookup button "psq" + NOME
    bool descricao = false;// a description label "lblPsq" + NOME
};
struct DisposicaoParametros {
    QList<LinhaParametro> linhas;
    int alturaCaixa = 0;   // the box "gbParametros"
    int alturaJanela = 0;  // the window
};
constexpr int kAlturaCaixaVazia = 25;
constexpr int kAlturaJanelaVazia = 145;

// The rows of the editors of the parameters in their order: each row makes the box and the window
// 25 pixels taller and the next row starts 25 lower; a list is 50 high, makes both 28 taller
// still and moves the next row 50 lower. The window stops growing where it would pass
// alturaTela - 70; the box goes on. A text or number parameter with a lookup gets the button and
// the description, a list only the button, a date neither.
DisposicaoParametros DispoeParametros(const QList<ParametroModelo>& parametros, int alturaTela);

// A model's NOME_ARQUIVO as the file name its copies are written under: a plain file name only;
// a name with "/", "\", ":" or "..", or an empty one, is refused with platform::Error.
QString NomeArquivoModelo(const QString& nomeArquivo);

// The model's DESCRICAO when the model is filed in a group the session's user belongs to: a
// GRUPO_DOCUMENTO_USUARIO row whose trimmed USUARIO is the user, compared as a name, never as a
// pattern. nullopt otherwise.
std::optional<QString> DescricaoModeloVisivel(platform::Connection& banco, qint64 id);
// The model row, nullopt when there is none.
std::optional<ModeloDocumento> LeModelo(platform::Connection& banco, qint64 id);
// The parameter rows of the model in ORDEM order; with visiveis, without the internal ones.
QList<ParametroModelo> ParametrosModelo(platform::Connection& banco, qint64 id, bool visiveis);
// The data queries of the model, masters before details, in the order the database returns them.
QList<ConsultaModelo> ConsultasDados(platform::Connection& banco, qint64 id);
// The lookup SQL of the model's parameter named nome (without regard to case); empty when none.
QString SqlPesquisaParametro(platform::Connection& banco, qint64 id, const QString& nome);

} // namespace tulva::fiscal_docs::models
