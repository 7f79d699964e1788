// The console's part in an older import's average-cost refresh: the company list reduced to the
// current company, the console's show run again, the notes reopened on that company and put on
// the note the import stored, whose items the refresh then costs against this row.
#include "entry_notes/list/ConsultasConsoleEntrada.h"
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/JitOff.h"
#include "platform/Query.h"

namespace tulva::entry_notes::list {

bool TF_Nota_Entrada_Novo::ReabreNotaNaEmpresaAtual(double sequencialNotaEntrada)
{
    platform::Query& notas = *MainTable;
    platform::Connection& banco = notas.database()->connection();
    Q_Empresa->close();
    Q_Empresa->setSql(QStringLiteral("SELECT e.codigo_empresa, e.razao_social FROM (") + SqlEmpresa()
                      + QStringLiteral(") e WHERE e.codigo_empresa = :codigo_empresa"));
    Q_Empresa->bind(QStringLiteral("codigo_empresa"), frame::EmpresaAtual(banco)).open();
    FormShow();
    notas.close();
    notas.bind(QStringLiteral("CODIGO_EMPRESA"),
               Q_Empresa->isEmpty() ? QVariant() : Q_Empresa->field(QStringLiteral("CODIGO_EMPRESA")).value());
    {
        const platform::JitOff semJit(banco);
        notas.open();
    }
    return notas.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencialNotaEntrada);
}

} // namespace tulva::entry_notes::list
