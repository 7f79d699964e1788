// The steps of a collection account's boleto homologation: what each step button may do, and the
// recording of steps, term and homologation on the account's row.
#include "payments/collection_parameters/PassosHomologacao.h"

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

namespace tulva::payments {

namespace {

// A null or blank column reads as 0, so a step that was never recorded counts as open. The text is
// tested first, so the conversion to a number is reached only by a column that holds something.
int Flag(const platform::Dataset& linha, const QString& coluna)
{
    const platform::Field& f = linha.field(coluna);
    return f.isNull() || f.asString().trimmed().isEmpty() ? 0 : f.asInteger();
}

bool Editando(const platform::Dataset& linha)
{
    return linha.editing();
}

} // namespace

PassosHomologacao PassosHomologacao::Da(const platform::Dataset& linha)
{
    PassosHomologacao p;
    p.tipoRemessa = linha.field(QStringLiteral("TIPO_REMESSA")).asString().trimmed();
    // The array index is the number in the column name, so passo[3] comes from PASSO3. passo[0]
    // matches no step and keeps its initial 0.
    for (int n = 1; n <= 5; ++n) p.passo[n] = Flag(linha, QStringLiteral("PASSO%1").arg(n));
    p.homologada = Flag(linha, QStringLiteral("HOMOLOGADA"));
    p.termo = Flag(linha, QStringLiteral("TERMO_RESPONSABILIDADE"));
    return p;
}

// The match is exact and case-sensitive. Da has already trimmed the text, so "PM " counts as the
// web service's type while "pm" does not.
bool PassosHomologacao::plugBoleto() const { return tipoRemessa == u"PM" || tipoRemessa == u"PA"; }

bool PassoHabilitado(const PassosHomologacao& p, int n)
{
    const bool aberta = p.homologada == 0;
    const int* s = p.passo;
    switch (n) {
    // Step 1 also asks that it is itself still open, unlike steps 2 to 4. For 'PM' with nothing
    // done this gives true; once passo[1] is 1 this button goes off and that of step 2 comes on.
    case 1: return p.plugBoleto() && s[1] == 0 && s[2] == 0 && aberta;
    // Step 2's own value is not tested, so the same button serves to conclude and to undo it until
    // step 3 is done. For 'TM' it is usable from the start.
    case 2: return (p.plugBoleto() ? s[1] == 1 : true) && s[3] == 0 && aberta;
    case 3: return s[2] == 1 && s[4] == 0 && aberta;
    // MarcaTermo sets passo[5] together with the term, so accepting the term is what locks step 4.
    case 4: return s[3] == 1 && s[5] == 0 && aberta;
    // Neither passo[5] nor the term is looked at, so step 5 stays usable after the term is
    // accepted, until the account is homologated.
    case 5: return (p.plugBoleto() ? s[1] == 1 : true) && s[2] == 1 && s[3] == 1 && s[4] == 1 && aberta;
    default: return false;
    }
}

bool PassosConcluidos(const PassosHomologacao& p)
{
    const int* s = p.passo;
    return (p.plugBoleto() ? s[1] == 1 : true) && s[2] == 1 && s[3] == 1 && s[4] == 1 && p.homologada == 0;
}

bool PodeFinalizarHomologacao(platform::Connection& banco, const platform::Dataset& linha, bool administrador)
{
    const PassosHomologacao p = PassosHomologacao::Da(linha);
    // The administrator is answered before the titles are counted, so that case needs no query.
    if (p.homologada != 0) {
        if (administrador) return true;
        const QVariant reais = banco.scalar(QStringLiteral(R"(
            SELECT count(*) FROM tulva_fin.titulo_receber
             WHERE id_especie_cobranca = :especie
               AND sequencial_conta_corrente = :conta
               AND homologacao = 0)"),
                                            {{QStringLiteral("especie"), linha.field(QStringLiteral("ID_ESPECIE_COBRANCA")).value()},
                                             {QStringLiteral("conta"), linha.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value()}});
        return reais.toLongLong() == 0;
    }
    const int* s = p.passo;
    return (p.plugBoleto() ? s[1] == 1 : true) && s[2] == 1 && s[3] == 1 && s[4] == 1 && p.termo == 1;
}

void MarcaPasso(platform::Dataset& linha, int n, bool conclui, const QString& usuario, const QDateTime& momento)
{
    if (!Editando(linha)) return;
    linha.field(QStringLiteral("PASSO%1").arg(n)).setValue(conclui ? 1 : 0);
    linha.field(QStringLiteral("USUARIO_PASSO%1").arg(n)).setValue(conclui ? QVariant(usuario) : QVariant());
    linha.field(QStringLiteral("DATA_PASSO%1").arg(n)).setValue(conclui ? QVariant(momento) : QVariant());
}

void MarcaTermo(platform::Dataset& linha, bool aceito, const QString& usuario, const QDateTime& momento)
{
    // User and moment are worked out once, so step 5 and the term carry identical values.
    const QVariant quem = aceito ? QVariant(usuario) : QVariant();
    const QVariant quando = aceito ? QVariant(momento) : QVariant();
    linha.field(QStringLiteral("PASSO5")).setValue(aceito ? 1 : 0);
    linha.field(QStringLiteral("USUARIO_PASSO5")).setValue(quem);
    linha.field(QStringLiteral("DATA_PASSO5")).setValue(quando);
    linha.field(QStringLiteral("TERMO_RESPONSABILIDADE")).setValue(aceito ? 1 : 0);
    linha.field(QStringLiteral("DATA_TERMO")).setValue(quando);
    linha.field(QStringLiteral("USUARIO_TERMO")).setValue(quem);
}

void MarcaHomologacao(platform::Dataset& linha, int valor, const QString& usuario, const QDateTime& momento)
{
    linha.field(QStringLiteral("HOMOLOGADA")).setValue(valor);
    linha.field(QStringLiteral("USUARIO_HOMOLOG")).setValue(valor == 1 ? QVariant(usuario) : QVariant());
    linha.field(QStringLiteral("DATA_HOMOLOG")).setValue(valor == 1 ? QVariant(momento) : QVariant());
    // PASSO5 and the term's user and moment stay as they were. After an undo with all steps done,
    // passo[5] is 1 and the term 0: PodeFinalizarHomologacao refuses until the term is accepted
    // again, which step 5 allows.
    if (valor != 1) linha.field(QStringLiteral("TERMO_RESPONSABILIDADE")).setValue(0);
}

void AtualizaHomologacaoBoleto(platform::Connection& banco, int valor, double especie, double conta)
{
    const platform::Params par{{QStringLiteral("conta"), conta}, {QStringLiteral("especie"), especie}};
    const QVariant atual = banco.scalar(QStringLiteral(R"(
        SELECT homologado FROM tulva_fin.homologacao_boleto
         WHERE sequencial_conta_corrente = :conta AND id_especie_cobranca = :especie
         ORDER BY id_homologacao_boleto LIMIT 1)"),
                                        par);
    // Text that is not a number also reads as 0. With no record and valor 0 the procedure is not
    // called; with valor 1 it is.
    const int homologado = atual.isNull() ? 0 : platform::parseInt(atual.toString().trimmed()).value_or(0);
    if (homologado == valor) return;
    banco.execute(QStringLiteral("CALL tulva_fin_pkg_parametros_cobranca.pr_atualizahomologacaoboleto(:conta, :especie, CAST(:valor AS integer))"),
                  {{QStringLiteral("conta"), conta}, {QStringLiteral("especie"), especie}, {QStringLiteral("valor"), valor}});
}

} // namespace tulva::payments
