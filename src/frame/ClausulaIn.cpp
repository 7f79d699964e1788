// The selection hand-over table TULVA.CLAUSULA_IN.
#include "frame/ClausulaIn.h"

#include "frame/Rotinas.h"
#include "platform/Ansi.h"
#include "platform/Currency.h"
#include "platform/Error.h"

namespace tulva::frame {

void LimpaClausulaIn(platform::Connection& banco, int chave)
{
    banco.execute(QStringLiteral("DELETE FROM tulva.clausula_in WHERE chave = :chave"), {{QStringLiteral("chave"), chave}});
    banco.execute(QStringLiteral("CALL tulva.limpa_clausula_in_orfa()"));
}

// Works on the connection Data_Base() returns. Since the rows are private to a session, the query
// that reads the selection must run on that same session.
void LimpaClausulaIn(int chave) { LimpaClausulaIn(Data_Base(), chave); }

void GravaClausulaIn(platform::Connection& banco, int chave, const QVariant& valor)
{
    QString coluna;
    QVariant dado = valor;
    // A Null can still carry a type: a Null Int is sent to the default branch and refused, where
    // its type alone would have inserted a row with an empty numero.
    switch (valor.isNull() ? QMetaType::UnknownType : valor.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::UChar: case QMetaType::SChar:
        coluna = QStringLiteral("numero");
        break;
    case QMetaType::QDate: case QMetaType::QDateTime:
        coluna = QStringLiteral("data");
        break;
    case QMetaType::QString:
        coluna = QStringLiteral("caracter");
        break;
    case QMetaType::QByteArray: // an 8-bit text of the system's code page
        coluna = QStringLiteral("caracter");
        // Decoded to text before binding, so the value goes to caracter as a string like any
        // QString and not as raw bytes.
        dado = platform::fromAnsi(valor.toByteArray());
        break;
    // Currency's type id is assigned at run time, so it cannot be a case label and is compared
    // here. The throw comes before the INSERT, so a refused value leaves no row.
    default:
        // Exact money read from a NUMERIC field is a number too.
        if (valor.typeId() != qMetaTypeId<platform::Currency>()) throw platform::Error(QStringLiteral("Tipo de dado inválido!"));
        coluna = QStringLiteral("numero");
    }
    // Only the column name is spliced into the SQL, and it is one of the three literals chosen
    // above; key and value are bound. For example, 12.5 goes to numero and a QDate to data.
    banco.execute(QStringLiteral("INSERT INTO tulva.clausula_in (chave, %1) VALUES (:chave, :dados)").arg(coluna),
                  {{QStringLiteral("chave"), chave}, {QStringLiteral("dados"), dado}});
}

void GravaClausulaIn(int chave, const QVariant& valor) { GravaClausulaIn(Data_Base(), chave, valor); }

void GravaClausulaInNumeros(platform::Connection& banco, int chave, const QVariantList& numeros)
{
    // The whole list travels as one bound array, and unnest turns it into one row per element,
    // repeats included; an empty array inserts nothing.
    banco.execute(QStringLiteral("INSERT INTO tulva.clausula_in (chave, numero) SELECT :chave, unnest(CAST(:numeros AS numeric[]))"),
                  {{QStringLiteral("chave"), chave}, {QStringLiteral("numeros"), platform::arrayLiteral(numeros)}});
}

void GravaClausulaInTextos(platform::Connection& banco, int chave, const QStringList& textos)
{
    QVariantList valores;
    // arrayLiteral is given a QVariantList here as in the numeric version; the cast to varchar[]
    // in the SQL then fixes the element type.
    for (const QString& t : textos) valores << t;
    banco.execute(QStringLiteral("INSERT INTO tulva.clausula_in (chave, caracter) SELECT :chave, unnest(CAST(:textos AS varchar[]))"),
                  {{QStringLiteral("chave"), chave}, {QStringLiteral("textos"), platform::arrayLiteral(valores)}});
}

} // namespace tulva::frame
