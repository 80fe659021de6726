# Колюшка девятииглая (Pungitius pungitius)
system name:kolushka
name:Колюшка девятииглая
caught name:колюшку девятииглую
maximal weight:10
minimal weight:2
maximal depth:150
minimal depth:10
favourite depth:bottom-35:center-70:top-65
filter:1
status:0
force:1
endurance:10
accuracy:3
day activity:90
night activity:10
price:1
rate:10
valuable weight:10
power:1
experience:1
exp rate:2
<!nsd
Мотыль:95:bio
Опарыш:75:bio
Червь:55:bio
Мормыш:60:bio
nsd!>
<!bit
drozh
!bit>
<!pr
Манка
!pr>
end!Version-1.5
