// The demo's supplier-payment roads, through the host's payment windows and tulvafin's writers.
#include "host/DemoPagamento.h"

#include "host/DemoCobranca.h"
#include "host/PagamentoEletronico.h"
#include "host/RetornoBanco.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tulva::host {

namespace {

// One row of the table in Conta: the paying bank, its account and agency, and the layout and
// writer of its file. CadastrosPagamento reads nome as UTF-8 but leiaute and escritor as Latin-1,
// so the last two should stay plain ASCII.
struct ContaPagamento {
    int banco;
    int conta;
    int agencia;
    const char* nome;
    const char* leiaute;
    const char* escritor;
};

// The road's numeric value is the index into the table, so the rows must stand in the order of the
// enum's values, and a new road needs its row at its own position: value 1 gives account 9012 of
// bank 1. The table is static, so the reference stays good for as long as the program runs.
const ContaPagamento& Conta(EstradaPagamento estrada)
{
    static const ContaPagamento contas[] = {
        {237, 9011, 9237, "Pagamentos Bradesco", "CNAB 500", "ex_gera_pagamento_eletronico_bradesco"},
        {1, 9012, 9001, "Pagamentos Banco do Brasil", "CNAB 240", "ex_gera_pagamento_eletronico_brasil"},
        {237, 9013, 9237, "Pagamentos Bradesco 240", "CNAB 240", "ex_gera_pagamento_eletronico_bradescocnab240"},
    };
    return contas[static_cast<int>(estrada)];
}

} // namespace

// The account, its payment parameters (files into pasta) and its bank's writer; a supplier; made
// once, the folder set on every run.
int CadastrosPagamento(platform::Connection& banco, EstradaPagamento estrada, const QString& pasta)
{
    const ContaPagamento& c = Conta(estrada);
    const platform::Params p{{QStringLiteral("banco"), c.banco},         {QStringLiteral("conta"), c.conta}, {QStringLiteral("numero"), QString::number(c.conta)},
                             {QStringLiteral("agencia"), c.agencia},     {QStringLiteral("nome"), QString::fromUtf8(c.nome)},
                             {QStringLiteral("leiaute"), QString::fromLatin1(c.leiaute)},
                             {QStringLiteral("escritor"), QString::fromLatin1(c.escritor)}, {QStringLiteral("pasta"), pasta}};
    // Writer and layout belong to the bank, not to the account, and two roads share bank 237. The
    // last road prepared therefore decides how that bank writes, which is why this is set again on
    // each run before a payment is sent. An UPDATE creates nothing: the bank's row has to exist
    // already.
    banco.execute(QStringLiteral("UPDATE tulva_fin.banco SET remessa_pagamento_eletronico = :escritor, leiaute_pagfor = :leiaute "
                                 "WHERE codigo_banco = :banco"), p);
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
                                              nome, ativa, identificacao_empresa, codigo_convenio_pagfor, conta_complementar)
        VALUES (:conta, :agencia, 1, :numero, '7', :nome, 'S', '4567', '000987654', '1234567') ON CONFLICT DO NOTHING)"), p);
    // Unlike the account, this row is overwritten when it exists, because the folder may differ
    // from one run to the next. With DO NOTHING the first run's folder would stay, and
    // EnviaPagamento would look for the file in another place.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa)
        VALUES (:conta, :pasta) ON CONFLICT (sequencial_conta_corrente) DO UPDATE SET diretorio_arquivo_remessa = EXCLUDED.diretorio_arquivo_remessa)"), p);
    // Bank 341 is where the second title of each road is paid to.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.banco (codigo_banco, nome, codigo_ispb) VALUES (341, 'ITAU UNIBANCO', '60701190') ON CONFLICT DO NOTHING)"));
    // Titulo writes the code 9101 into its titles, so this supplier must be there before the first
    // of them.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep)
        VALUES (9101, 'Embalagens Pantanal Ltda', 'J', '11.222.333/0001-81', 'Avenida Afonso Pena', '2200', 'Centro',
                'Campo Grande', 'MS', '79002-070') ON CONFLICT DO NOTHING)"));
    return c.conta;
}

namespace {

// A title of the supplier and its payment modality; returns the modality's key.
qint64 Titulo(platform::Connection& banco, const ContaPagamento& c, const QString& numero, double valor, const QString& modalidade,
              const QString& finalidade, int bancoFavorecido, const QString& campoLivre, bool favorecido = false)
{
    // The key is drawn ahead of the insert because the modality row below refers to it.
    const qint64 titulo = banco.scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_titulo_pagar')")).toLongLong();
    // The dates move with the day of the run, so the title is always issued and not yet due: on
    // the 15th it is issued on the 5th and falls due on the 20th.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, origem,
                                            data_emissao, data_vencimento_original, data_vencimento, valor)
        VALUES (:t, 1, 9101, :numero, 'M', current_date - 10, current_date + 5, current_date + 5, :valor))"),
                  {{QStringLiteral("t"), titulo}, {QStringLiteral("numero"), numero}, {QStringLiteral("valor"), valor}});
    const qint64 modalidadeChave = banco.scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_titulo_pagar_modalidade')")).toLongLong();
    // Two banks meet in this row: codigo_banco_modalidade is the bank that pays,
    // codigo_banco_fornecedor the one that receives. The modality carries the title's whole value.
    // An empty purpose or free field is bound as a QVariant without a value, not as an empty
    // string, and so are the three favoured-party fields unless favorecido is set.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
               modalidade_pagamento, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
               conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, finalidade_doc, tipo_documento, campo_livre,
               razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
        VALUES (:m, :t, :valor, :banco, :modalidade, :favorecido, '0500', '1', '998877', '1', 'CC', :finalidade, '04', :livre,
                :nome, :pessoa, :cnpj))"),
                  {{QStringLiteral("m"), modalidadeChave}, {QStringLiteral("t"), titulo}, {QStringLiteral("valor"), valor},
                   {QStringLiteral("banco"), c.banco}, {QStringLiteral("modalidade"), modalidade},
                   {QStringLiteral("favorecido"), bancoFavorecido},
                   {QStringLiteral("finalidade"), finalidade.isEmpty() ? QVariant() : QVariant(finalidade)},
                   {QStringLiteral("livre"), campoLivre.isEmpty() ? QVariant() : QVariant(campoLivre)},
                   // The supplier named as the favoured party, where the bank's file takes it from the modality.
                   {QStringLiteral("nome"), favorecido ? QVariant(QStringLiteral("Embalagens Pantanal Ltda")) : QVariant()},
                   {QStringLiteral("pessoa"), favorecido ? QVariant(QStringLiteral("J")) : QVariant()},
                   {QStringLiteral("cnpj"), favorecido ? QVariant(QStringLiteral("11.222.333/0001-81")) : QVariant()}});
    return modalidadeChave;
}

} // namespace

// Prepares the records in one transaction, commits, has EnviaPagamento send the payment through
// the host's windows, then prints the file it wrote. Returns the file's full path, from which
// DemoRetornoPagamento builds the bank's return.
QString DemoPagamento(const QString& pasta, QTextStream& out, EstradaPagamento estrada)
{
    const ContaPagamento& c = Conta(estrada);
    QDir().mkpath(pasta);
    // The same absolute text is stored as the account's folder and later used to build the file
    // name expected in the host's message, so both must come from this one value.
    const QString absoluta = QFileInfo(pasta).absoluteFilePath();
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);

    // A new payment of today with two titles, approved and ready to go.
    platform::Transaction t(*banco);
    CadastrosPagamento(*banco, estrada, absoluta);
    // The offset is added to the number drawn, not to the sequence: a draw of 12 gives payment
    // 9012. The result serves as both key and payment number, and the host's grid is searched by
    // it.
    const qint64 pagamento = banco->scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_pagamento_eletronico') + 9000")).toLongLong();
    // The payment starts in situation 'A'; EnviaPagamento accepts the run only once it has become
    // 'E'.
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, numero_pagamento,
                                                    data_pagamento, tipo, situacao)
        VALUES (:p, 1, :conta, :p, current_date, 'E', 'A'))"), {{QStringLiteral("p"), pagamento}, {QStringLiteral("conta"), c.conta}});
    const bool brasil = estrada == EstradaPagamento::Brasil240, bradesco240 = estrada == EstradaPagamento::Bradesco240;
    // The CNAB 240 files put their items in batches by service type.
    const QString servico = estrada == EstradaPagamento::Pagfor ? QString() : QStringLiteral("20");
    // The payment's number goes into the title numbers, so they differ between runs: NF-9012 with
    // BOL-9012 on the Brasil240 road, NF-9012 with NF-9012-2 on the others. The totals are 1530.25
    // + 487.90 = 2018.15 and 1530.25 + 860.00 = 2390.25. A braced list is evaluated from left to
    // right, so the first title also draws its keys first.
    const qint64 itens[] = {
        Titulo(*banco, c, QStringLiteral("NF-%1").arg(pagamento), 1530.25, QStringLiteral("01"), servico, c.banco, {}, bradesco240),
        brasil ? Titulo(*banco, c, QStringLiteral("BOL-%1").arg(pagamento), 487.9, QStringLiteral("31"), QStringLiteral("98"), 341,
                        QStringLiteral("1090012345678901234567890"))
               : Titulo(*banco, c, QStringLiteral("NF-%1-2").arg(pagamento), 860, QStringLiteral("03"), servico, 341, QStringLiteral("C"),
                        bradesco240),
    };
    // The title's key is taken from the modality row itself, so an item cannot join a modality to
    // another title.
    for (const qint64 m : itens)
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
                                                             id_titulo_pagar_modalidade)
            SELECT nextval('tulva_fin.sq_item_pagamento_eletronico'), :p, sequencial_titulo_pagar, id_titulo_pagar_modalidade
              FROM tulva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = :m)"),
                       {{QStringLiteral("p"), pagamento}, {QStringLiteral("m"), m}});
    // The commit has to come before the host runs: RodaNoHost is not given this connection, and
    // uncommitted rows are invisible to any other session.
    t.commit();

    out << "Payment " << pagamento << " (bank " << c.banco << ", account " << c.conta << ", two titles) sent through the host:" << Qt::endl;
    const QString arquivo = EnviaPagamento(*banco, pagamento, absoluta, out);
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("Não foi possível ler %1").arg(arquivo));
    // Trimming first removes the final line break, which would otherwise count as one more, empty
    // record. Splitting at '\n' leaves a '\r' on the records before the last, and the loop's own
    // trim drops it. Blanks at a record's ends go too, so a printed line can be shorter than the
    // record in the file.
    const QList<QByteArray> registros = f.readAll().trimmed().split('\n');
    out << "  " << c.leiaute << " file " << arquivo << ", " << registros.size() << " records:" << Qt::endl;
    for (const QByteArray& registro : registros) out << "  " << QString::fromLatin1(registro.trimmed()) << Qt::endl;
    return arquivo;
}

// Works out the file name beforehand, drives the two sending windows by a script, then checks the
// outcome in the database and on disk. The payment must be committed, and pasta must be the folder
// stored for its account.
QString EnviaPagamento(platform::Connection& banco, qint64 pagamento, const QString& pasta, QTextStream& out)
{
    // The name the run will take (today's day and month, the day's next number): a file left
    // under it by an earlier database goes first.
    const qint64 numero = banco.scalar(SqlRemessaPagamento(), {{QStringLiteral("data"), QDate::currentDate()}}).toLongLong();
    // The number is padded to at least two digits: on 5 March number 3 gives PG050303.REM, and
    // number 100 would give PG0503100.REM.
    const QString nome = QStringLiteral("PG%1%2").arg(QDate::currentDate().toString(QStringLiteral("ddMM"))).arg(numero, 2, 10, QChar(u'0'));
    const QString arquivo = QDir(pasta).filePath(nome + QStringLiteral(".REM"));
    // An old file of this name would satisfy the isFile check below even if the host had written
    // nothing. When there is none, remove just returns false, which is ignored.
    QFile::remove(arquivo);
    // The payment's number fills %1 and the path %2, in that order, so a percent sign in the path
    // is not taken for a marker. The expected message holds the full path, so no other file may
    // take the day's next number in between.
    RodaNoHost(QStringLiteral("tulvafin"), QStringLiteral("TF_Enviar_Pagamento_Banco"),
               QStringLiteral("wait F_Enviar_Pagamento_Banco\n"
                              "pick DBGrid1 Pagamento=%1\n"
                              "click B_Enviar\n"
                              "wait F_Enviar_Pagamento_Banco_Senha\n"
                              "type EDT_Senha demonstracao\n"
                              "click B_OK\n"
                              "answer Ok Arquivo %2 gerado !\n"
                              "gone F_Enviar_Pagamento_Banco_Senha\n"
                              "click F_Enviar_Pagamento_Banco/B_Sair\n").arg(pagamento).arg(arquivo),
               out);
    const auto r = banco.exec(QStringLiteral("SELECT situacao, nome_arquivo FROM tulva_fin.pagamento_eletronico WHERE sequencial_pagamento = :p"),
                              {{QStringLiteral("p"), pagamento}});
    // Both signs are required: the recorded situation alone does not prove there is a file, nor
    // the file that the payment was recorded as sent.
    if (r.value(0, 0).toString() != u"E" || !QFileInfo(arquivo).isFile())
        throw platform::Error(QStringLiteral("O pagamento %1 não foi enviado em %2").arg(pagamento).arg(arquivo));
    out << "  recorded: situation " << r.value(0, 0).toString() << ", file " << r.value(0, 1).toString() << Qt::endl;
    return arquivo;
}

// Sends a fresh payment first and derives the return from that very file, so the return's records
// belong to a payment the database knows.
void DemoRetornoPagamento(const QString& pasta, QTextStream& out)
{
    const QString remessa = DemoPagamento(pasta, out, EstradaPagamento::Bradesco240);
    QFile f(remessa);
    if (!f.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("Não foi possível ler %1").arg(remessa));
    // The bank's return of the file: every payment paid.
    const QByteArray retorno = RetornoPagamento240(f.readAll());
    // Only the last suffix is replaced, and the return lies beside its remittance: PG050303.REM
    // gives PG050303.RET.
    const QString arquivo = QFileInfo(remessa).absolutePath() + QStringLiteral("/") + QFileInfo(remessa).completeBaseName() + QStringLiteral(".RET");
    QFile r(arquivo);
    // The write is tried only after a successful open, and a count short of the whole return is an
    // error too, so the host is never handed a cut file.
    if (!r.open(QIODevice::WriteOnly | QIODevice::Truncate) || r.write(retorno) != retorno.size())
        throw platform::Error(QStringLiteral("Não foi possível gravar %1").arg(arquivo));
    // Closing flushes what Qt still holds in its buffer; the host opens the file by its path and
    // needs all of it on disk.
    r.close();
    auto banco = SessaoDemonstracao();
    // The return reader is also kept on the bank's row, so it is set before the window is opened
    // for bank 237.
    banco->execute(QStringLiteral("UPDATE tulva_fin.banco SET retorno_pagamento_eletronico = 'ex_processar_retorno_bradescocnab240'"
                                  " WHERE codigo_banco = 237"));
    out << "Its return " << arquivo << " read in the host's return window (each row: ID, situation, item, favoured party, "
        << "amount paid, date, code):" << Qt::endl;
    // Bank and path are typed before b_le, and the file is read before b_processa acts on its
    // rows.
    RodaNoHost(QStringLiteral("tulvafin"), QStringLiteral("TF_Processar_Retorno"),
               QStringLiteral("wait F_Processar_Retorno\n"
                              "type edtBanco 237\n"
                              "type Edit2 %1\n"
                              "click b_le\n"
                              "click b_processa\n"
                              "answer Ok Confirmação de Pagamentos\n"
                              "click B_Sair\n").arg(arquivo),
               out);
}

} // namespace tulva::host
