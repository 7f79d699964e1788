#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace tulva::entry_notes::list {

// The console's three tabs, in the order of its page control.
enum class AbaConsole { NotasEntrada, ImportacaoXML, MultiCTe };

// The items of "&Campo", by index: 0 "Documento", 1 "Chave de Acesso", 2 "Código Emitente",
// 3 "CPF/CNPJ Emitente", 4 "Nome Emitente".
const QStringList& CamposPesquisa();
enum CampoPesquisa { Documento = 0, ChaveAcesso = 1, CodigoEmitente = 2, CnpjEmitente = 3, NomeEmitente = 4 };
// The items of "&Operador": "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>".
const QStringList& OperadoresPesquisa();

// The marker of each tab's query where the field condition goes (twice in the Multi CT-e union).
inline QString MarcaFiltro() { return QStringLiteral("/*FILTRO*/"); }
// The parameter that holds the searched value.
inline QString ParametroPesquisa() { return QStringLiteral("valor_pesquisa"); }

// The field condition of a search: the SQL piece for the tab's marker (the field's expression of
// the tab, the operator, the bound parameter :valor_pesquisa) and the value to bind; or the
// refusal to show (a number field whose text is no number: "Conteúdo digitado é inválido para
// pesquisar o campo "Documento"."). An empty text gives neither: no field condition. The text is
// trimmed; "Chave de Acesso" and "CPF/CNPJ Emitente" keep only its digits; "Documento" and
// "Código Emitente" need a number (the way users type one, platform::parseTypedDecimal) also
// under the three LIKE operators, which then match the typed text with "%" as the operator puts
// it. A field or operator that is not one of the lists is refused with platform::Error.
struct CondicaoPesquisa {
    QString trecho;
    QVariant valor;
    QString recusa;
};
CondicaoPesquisa MontaCondicao(AbaConsole aba, int campo, const QString& operador, const QString& texto);

// The day a period edit gives: the date typed (dd/mm/yyyy), or today when the text is no valid
// date; always the whole day.
QDate DiaDoPeriodo(const QString& texto, const QDate& hoje);

// Whether a search ignores the period and, on the notes tab, every situation box: a search by
// access key with something typed.
bool BuscaPorChave(int campo, const QString& texto);

// The situation boxes of the notes tab.
struct CaixasSituacao {
    bool abertas = true;
    bool divergentes = true;
    bool fechadas = false;
    bool advertencias = true;
    bool canceladas = false;
    bool denegadas = false;
    bool agAnalise = true;
    bool analisado = true;
};
// The parameters of Q_Nota_Entrada a search of the notes tab sets besides the company and the
// period: ELIMINAR_FILTRO_DATA (1 for a key search, else 0), the eight situations ("S" or "N":
// every one "S" for a key search, else each as its box) and CHAVE 0.
QVariantMap ParametrosNotasEntrada(int campo, const QString& texto, const CaixasSituacao& caixas);

} // namespace tulva::entry_notes::list
